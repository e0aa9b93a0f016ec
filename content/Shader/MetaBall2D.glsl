// Blobs from a blurred field of seeds. Pass 0 enlarges the field, pass 1 draws the blobs with their
// rims on nothing, and each of the others lays them over an image in its own way. The standard way
// leaves all arithmetic to pass 1: a software renderer makes a plain copy several times faster.
precision highp sampler2D;
uniform sampler2D _ColorTex;
uniform sampler2D _SeedTex;
uniform sampler2D _EdgeTexture;
uniform vec4 _MainTexUvOffset;
uniform vec4 _EdgeTexOffset;
uniform vec4 _EdgeColor;
uniform float _DrawColorscale;
uniform float _Intensity;
uniform float _IsMargeEdgeColor;
uniform float _Sensitive;
uniform float _Length;

// The depth at a blob's outline, and the width over which the outline is smoothed.
const float Shore = 0.5;
const float Soft = 0.03;

struct Blob {
    vec3 color;
    float cover;
    vec4 rim;
};

// A bright line along the outline, in a halo that only adds light.
vec4 rimAt(float depth) {
    float away = abs(depth - Shore);
    float line = 1.0 - smoothstep(0.06, 0.06 + 2.0 * Soft, away);
    float halo = 1.0 - away / Shore;
    return _EdgeColor.a * vec4(_EdgeColor.rgb * max(line, 0.5 * halo * halo), line);
}

// Reading unfiltered is quicker. The seeds are as large as the image, and the colours change slowly.
vec4 nearest(sampler2D image, vec2 place) {
    return texelFetch(image, ivec2(place * vec2(textureSize(image, 0))), 0);
}

Blob blobIn(sampler2D seeds) {
    // Reading slightly to the north sinks the blobs a little into the ground.
    vec2 place = uv + _EdgeTexOffset.xy + vec2(0.0, 0.25 * _MainTexUvOffset.y);
    float field = nearest(seeds, place).r * _Intensity;
    float depth = clamp(Shore + (field - Shore + _Length) * _Sensitive, 0.0, 1.0);
    // The floor darkens with the depth.
    float light = clamp(1.25 - field * 0.9, 0.0, 1.0);
    vec3 color = nearest(_ColorTex, uv).rgb * (_DrawColorscale * light);
    return Blob(color, smoothstep(Shore - Soft, Shore + Soft, depth), rimAt(depth));
}

// Puts `mixed` where the blob covers what is below, and the rim over both.
vec4 finish(Blob blob, vec4 below, vec3 mixed) {
    vec4 rim = blob.rim;
    rim.rgb += _IsMargeEdgeColor * blob.color * rim.a;
    return rim + (1.0 - rim.a) * mix(below, vec4(clamp(mixed, 0.0, 1.0), 1.0), blob.cover);
}

#pass
void main() { result = texture(_MainTex, uv); }

#pass
void main() {
    Blob blob = blobIn(_MainTex);
    result = finish(blob, vec4(0.0), blob.color);
}

#pass
// Additive
void main() {
    Blob blob = blobIn(_SeedTex);
    vec4 below = texture(_MainTex, uv);
    result = finish(blob, below, below.rgb + blob.color);
}

#pass
// Screen
void main() {
    Blob blob = blobIn(_SeedTex);
    vec4 below = texture(_MainTex, uv);
    result = finish(blob, below, 1.0 - (1.0 - below.rgb) * (1.0 - blob.color));
}

#pass
// Overlay
void main() {
    Blob blob = blobIn(_SeedTex);
    vec4 below = texture(_MainTex, uv);
    vec3 light = 1.0 - 2.0 * (1.0 - below.rgb) * (1.0 - blob.color);
    result = finish(blob, below, mix(2.0 * below.rgb * blob.color, light, step(0.5, below.rgb)));
}

#pass
// Alpha blend: the brighter the colour, the more it hides.
void main() {
    Blob blob = blobIn(_SeedTex);
    vec4 below = texture(_MainTex, uv);
    float opacity = min(max(blob.color.r, max(blob.color.g, blob.color.b)), 1.0);
    result = finish(blob, below, mix(below.rgb, blob.color, opacity));
}

#pass
// Multiply
void main() {
    Blob blob = blobIn(_SeedTex);
    vec4 below = texture(_MainTex, uv);
    result = finish(blob, below, below.rgb * blob.color);
}

#pass
// Vivid light
void main() {
    Blob blob = blobIn(_SeedTex);
    vec4 below = texture(_MainTex, uv);
    vec3 burn = 1.0 - (1.0 - below.rgb) / max(2.0 * blob.color, 0.004);
    vec3 dodge = below.rgb / max(2.0 - 2.0 * blob.color, 0.004);
    result = finish(blob, below, mix(burn, dodge, step(0.5, blob.color)));
}

#pass Alpha
// Standard: the blob hides what is below it, which is left to blending.
void main() { result = texture(_EdgeTexture, uv); }

// Blobs from a blurred field of seeds. Pass 0 makes their depth, pass 1 their rims, and each of the
// others lays them over an image in its own way.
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

// The work textures are as large as the image, and reading unfiltered is quicker.
vec4 nearest(sampler2D image, vec2 place) {
    return texelFetch(image, ivec2(place * vec2(textureSize(image, 0))), 0);
}

struct Blob {
    vec4 below;
    vec3 color;
    float cover;
};

Blob blobHere() {
    vec2 shape = nearest(_SeedTex, uv).rg;
    vec3 color = texture(_ColorTex, uv).rgb * _DrawColorscale;
    return Blob(nearest(_MainTex, uv), color * shape.g, smoothstep(Shore - Soft, Shore + Soft, shape.r));
}

// Puts `mixed` where the blob covers the image, and the rim over both.
vec4 finish(Blob blob, vec3 mixed) {
    vec4 rim = nearest(_EdgeTexture, uv);
    rim.rgb += _IsMargeEdgeColor * blob.color * rim.a;
    return rim + (1.0 - rim.a) * mix(blob.below, vec4(clamp(mixed, 0.0, 1.0), 1.0), blob.cover);
}

#pass
// Red is the depth. Green is the light on the floor, which darkens with it.
void main() {
    // Reading the seeds slightly to the north sinks the blobs a little into the ground.
    float field = texture(_MainTex, uv + vec2(0.0, 0.25 * _MainTexUvOffset.y)).r * _Intensity;
    float depth = Shore + (field - Shore + _Length) * _Sensitive;
    result = vec4(depth, 1.25 - field * 0.9, 0.0, 1.0);
}

#pass
// A bright line along the outline, in a halo that only adds light.
void main() {
    float away = abs(nearest(_MainTex, uv + _EdgeTexOffset.xy).r - Shore);
    float line = 1.0 - smoothstep(0.06, 0.06 + 2.0 * Soft, away);
    float halo = 1.0 - away / Shore;
    result = _EdgeColor.a * vec4(_EdgeColor.rgb * max(line, 0.5 * halo * halo), line);
}

#pass
// Additive
void main() {
    Blob blob = blobHere();
    result = finish(blob, blob.below.rgb + blob.color);
}

#pass
// Screen
void main() {
    Blob blob = blobHere();
    result = finish(blob, 1.0 - (1.0 - blob.below.rgb) * (1.0 - blob.color));
}

#pass
// Overlay
void main() {
    Blob blob = blobHere();
    vec3 below = blob.below.rgb;
    vec3 light = 1.0 - 2.0 * (1.0 - below) * (1.0 - blob.color);
    result = finish(blob, mix(2.0 * below * blob.color, light, step(0.5, below)));
}

#pass
// Alpha blend: the brighter the colour, the more it hides.
void main() {
    Blob blob = blobHere();
    float opacity = min(max(blob.color.r, max(blob.color.g, blob.color.b)), 1.0);
    result = finish(blob, mix(blob.below.rgb, blob.color, opacity));
}

#pass
// Multiply
void main() {
    Blob blob = blobHere();
    result = finish(blob, blob.below.rgb * blob.color);
}

#pass
// Vivid light
void main() {
    Blob blob = blobHere();
    vec3 burn = 1.0 - (1.0 - blob.below.rgb) / max(2.0 * blob.color, 0.004);
    vec3 dodge = blob.below.rgb / max(2.0 - 2.0 * blob.color, 0.004);
    result = finish(blob, mix(burn, dodge, step(0.5, blob.color)));
}

#pass Alpha
// Standard: the blob hides what is below it. That is left to blending, which saves a read.
void main() {
    Blob blob = blobHere();
    blob.below = vec4(0.0);
    result = finish(blob, blob.color);
}

// A separable Gaussian blur. _Parameter.xy is its reach either way, in texels.
precision highp sampler2D;
uniform vec4 _Parameter;

// Each sample lands between texels, so these three weigh as five would.
vec4 blur(vec2 axis) {
    vec2 texel = axis * _TexelSize;
    return 0.375 * texture(_MainTex, uv) +
           0.3125 * (texture(_MainTex, uv + texel * _Parameter.x) +
                     texture(_MainTex, uv + texel * _Parameter.y));
}

#pass
// Down-sampling: the filter averages the texels that each new one covers.
void main() { result = texture(_MainTex, uv); }

#pass
void main() { result = blur(vec2(0.0, 1.0)); }

#pass
void main() { result = blur(vec2(1.0, 0.0)); }

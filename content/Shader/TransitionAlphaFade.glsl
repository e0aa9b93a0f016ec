// The cover melts away from the mask's dark parts to its light ones.
uniform sampler2D _MaskTex;
uniform vec4 _TransitValue; // x: 0 covered, 1 open

const float Softness = 0.12;

void main() {
    float front = _TransitValue.x * (1.0 + Softness);
    float cover = smoothstep(front - Softness, front, texture(_MaskTex, uv).r);
    result = texture(_MainTex, uv) * tint * cover;
}

// A window opens in the cover, turning as it grows. The mask is red inside the window and green on
// its rim.
uniform sampler2D _MaskTex;
uniform vec4 _TransitValue; // x: 0 covered, 1 open; w, z: x in screen widths and heights

const float Reach = 1.5; // the open mask's side, in lengths of the screen's longer side
const float Turn = 1.57;
const vec4 Rim = vec4(0.294, 0.890, 0.761, 1.0);

void main() {
    vec2 place = (uv - 0.5) / max(_TransitValue.wz * Reach, 1e-5);
    float angle = (1.0 - _TransitValue.x) * Turn;
    place = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * place;

    vec2 mask = texture(_MaskTex, clamp(place + 0.5, 0.0, 1.0)).rg;
    result = mix(texture(_MainTex, uv) * tint, Rim, mask.g) * (1.0 - mask.r);
}

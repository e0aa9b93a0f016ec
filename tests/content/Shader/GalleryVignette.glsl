// Darkens the corners, enough for a test to see that the pass has run.
void main() {
    float shade = 1.0 - 0.5 * smoothstep(0.5, 0.72, distance(uv, vec2(0.5)));
    result = vec4(texture(_MainTex, uv).rgb * shade, 1.0);
}

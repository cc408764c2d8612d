layout(location = 0) in vec2 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform vec2 u_screen_size;
out vec4 v_color;
out vec2 v_uv;

void main() {
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  v_uv = a_uv;
  gl_Position = vec4(a_position / u_screen_size * 2.0 - 1.0, 0.0, 1.0);
}

// One triangle over the whole picture, at the far plane.
out vec3 v_ray;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_ray = frame.sky_forward.xyz + frame.sky_right.xyz * corner.x + frame.sky_up.xyz * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}

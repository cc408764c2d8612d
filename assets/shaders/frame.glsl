// Put in front of every shader. Mirrors FrameBlock in src/platform/render/gl/scene_pass.cpp.
precision highp float;
precision highp int;

layout(std140) uniform Frame {
  mat4 view_projection;
  mat4 world_to_shadow;
  vec4 eye;          // a point (w = 1), or for an orthographic camera the way back to it (w = 0)
  vec4 depth_plane;  // dot with a position gives its distance in front of the camera
  vec4 to_sun;
  vec4 sunlight;
  vec4 sky_ambient;
  vec4 ground_ambient;
  vec4 rim_light;
  vec4 zenith;
  vec4 horizon;
  vec4 sun_disc;
  vec4 to_moon;      // w: brightness
  vec4 wind;
  vec4 sky_forward;  // the rays through the middle of the picture and from there to its edges
  vec4 sky_right;
  vec4 sky_up;
  float fog_start;
  float fog_rate;
  float shadow_distance;
  float shadow_strength;
  float shadow_texel;        // as a share of the map
  float shadow_texel_world;  // and in world units
  float time;
  float stars;
} frame;

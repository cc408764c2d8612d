// Every mesh. All light but the highlight is worked out here, because pixels are dear without a graphics card.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

uniform mat4 u_world;
uniform mat3 u_normal_matrix;
uniform vec4 u_color;
uniform vec4 u_uv_transform;  // scale, offset
uniform vec4 u_surface;       // rim, two-sided, sway, wave height
uniform vec4 u_emission;      // w: the snow that lies on it

#ifdef SKINNED
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;
layout(std140) uniform Bones { mat3x4 bones[256]; };  // the rows of each bone's matrix
#endif
#ifdef INSTANCED
layout(location = 6) in mat3x4 a_instance;
layout(location = 9) in vec4 a_tint;
#endif

#ifndef DEPTH_ONLY
out vec4 v_color;
#endif
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef SCREEN_UV
out vec3 v_screen;
#endif
#ifdef FOG
out float v_fog;
#endif
#ifdef GLOSS
out vec3 v_off_highlight;  // normal minus half vector: zero in the middle of the highlight
#endif
#ifdef SHADOWED
out vec4 v_shadow;  // place in the map; fade with distance
out vec3 v_sun;     // the part of the colour that a shadow takes away
#endif
#ifdef WATER
out vec4 v_ripples;
out vec3 v_to_eye;
#endif

void main() {
  vec4 local = vec4(a_position, 1.0);
  vec4 color = a_color * u_color;
#if defined(SKINNED) || defined(INSTANCED)
#ifdef SKINNED
  mat3x4 rows = bones[a_bones.x] * a_weights.x + bones[a_bones.y] * a_weights.y;
#ifdef FOUR_BONES
  rows += bones[a_bones.z] * a_weights.z + bones[a_bones.w] * a_weights.w;
#endif
#else
  mat3x4 rows = a_instance;
  color *= a_tint;
#endif
  vec3 world = local * rows;
  vec3 normal = vec4(a_normal, 0.0) * rows;
  vec3 origin = vec3(rows[0].w, rows[1].w, rows[2].w);
#else
  vec3 world = (u_world * local).xyz;
  vec3 normal = u_normal_matrix * a_normal;
  vec3 origin = u_world[3].xyz;
#endif

#ifdef SWAY
  float gust = frame.time * 1.6 + dot(world.xz, vec2(0.35, 0.27));
  world += frame.wind.xyz * (u_surface.z * max(world.y - origin.y, 0.0) * (sin(gust) + 0.35 * sin(gust * 2.3)));
#endif
#ifdef WATER
  vec2 swell = world.xz * vec2(0.31, 0.23) + frame.time * vec2(1.1, 0.8);
  world.y += u_surface.w * 0.5 * (sin(swell.x) + sin(swell.y));
#endif
  gl_Position = frame.view_projection * vec4(world, 1.0);

#ifdef TEXTURED
  v_uv = a_uv * u_uv_transform.xy + u_uv_transform.zw;
#endif
#ifdef SCREEN_UV
  v_screen = vec3((gl_Position.xy + gl_Position.w) * 0.5, gl_Position.w);
#endif

#ifndef DEPTH_ONLY
  float depth = dot(frame.depth_plane, vec4(world, 1.0));
  vec3 to_eye = frame.eye.xyz - world * frame.eye.w;
#ifdef FOG
  v_fog = (depth - frame.fog_start) * frame.fog_rate;
#endif

#ifdef LIT
  vec3 view = normalize(to_eye);
  normal *= inversesqrt(max(dot(normal, normal), 1e-20));
  color.rgb = mix(color.rgb, vec3(0.93, 0.95, 1.0), u_emission.w * smoothstep(0.3, 0.75, normal.y));
  if (u_surface.y * dot(normal, view) < 0.0) normal = -normal;
  float to_light = dot(normal, frame.to_sun.xyz);
  float sun = smoothstep(-0.35, 0.95, to_light);
  // Shade deepens a colour towards its own hue, as light that bounces inside soft plastic does: never grey.
  vec3 hue = color.rgb / max(max(color.r, color.g), max(color.b, 0.01));
  vec3 ambient = mix(frame.ground_ambient.rgb, frame.sky_ambient.rgb, normal.y * 0.5 + 0.5);
  ambient *= mix(vec3(1.0), hue, 0.3 * (1.0 - sun));
  float facing = max(dot(normal, view), 0.0);
  ambient += frame.sunlight.rgb * (0.5 * facing * (1.0 - sun));  // a fill from the camera, for backlit faces
  vec3 sunlit = color.rgb * frame.sunlight.rgb * sun;
  // Level ground is always seen edge-on, so it gets no rim.
  float edge = 1.0 - facing;
  float level = normal.y * normal.y;
  float rim = edge * edge * edge * (1.0 - level * level) * u_surface.x;
  color.rgb = color.rgb * ambient + sunlit + frame.rim_light.rgb * (0.35 + 0.65 * hue) * rim;
#ifdef GLOSS
  v_off_highlight = normal - normalize(view + frame.to_sun.xyz);
#endif
#ifdef SHADOWED
  // Looked up a little above the surface, which would otherwise shade itself in stripes.
  vec3 lifted = world + normal * (frame.shadow_texel_world * 3.0);
  v_shadow = vec4((frame.world_to_shadow * vec4(lifted, 1.0)).xyz, 6.0 - 6.0 * depth / frame.shadow_distance);
  v_sun = sunlit * (1.45 - 0.6 * hue) * frame.shadow_strength * smoothstep(0.0, 0.4, to_light);
#endif
#endif

#ifdef WATER
  color.rgb *= frame.sky_ambient.rgb + frame.sunlight.rgb * 0.7;
  v_ripples = world.x * vec4(0.23, -0.13, 0.071, -0.43) + world.z * vec4(0.11, 0.29, -0.053, 0.37) +
              frame.time * vec4(0.19, 0.23, 0.09, -0.31);
  v_to_eye = to_eye;
#endif
  v_color = vec4(color.rgb + u_emission.rgb, color.a);
#endif
}

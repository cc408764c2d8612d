// Colours leave with alpha multiplied in, so that one blend rule serves see-through and additive surfaces.
uniform vec4 u_finish;  // least alpha, how much it hides what is behind, highlight strength and tightness

#ifndef DEPTH_ONLY
in vec4 v_color;
out vec4 o_color;
#endif
#ifdef TEXTURED
uniform sampler2D u_texture;
in vec2 v_uv;
#endif
#ifdef SCREEN_UV
in vec3 v_screen;
#endif
#ifdef FOG
in float v_fog;
#endif
#ifdef GLOSS
in vec3 v_off_highlight;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow u_shadow_map;
in vec4 v_shadow;
in vec3 v_sun;

float LightAt(vec2 texels) {
  return textureLod(u_shadow_map, v_shadow.xyz + vec3(texels * frame.shadow_texel, 0.0), 0.0);
}

// A 3 x 3 blur, of which the corners alone settle every pixel that is not on a shadow's edge.
float Shade() {
  const float kStep = 1.2;
  float light = LightAt(vec2(kStep, kStep)) + LightAt(vec2(-kStep, kStep)) + LightAt(vec2(kStep, -kStep)) +
                LightAt(vec2(-kStep, -kStep));
  light *= 0.25;
  if (light > 0.001 && light < 0.999) {
    float sides = LightAt(vec2(kStep, 0.0)) + LightAt(vec2(-kStep, 0.0)) + LightAt(vec2(0.0, kStep)) +
                  LightAt(vec2(0.0, -kStep));
    light = light * 0.33 + sides * 0.1225 + LightAt(vec2(0.0)) * 0.18;
  }
  return (1.0 - light) * clamp(v_shadow.w, 0.0, 1.0);
}
#endif

#ifdef WATER
in vec4 v_ripples;
in vec3 v_to_eye;

// A cheap stand-in for a sine of period 1.
vec4 Wave(vec4 phase) {
  vec4 t = abs(fract(phase) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec4 Water(vec4 color) {
  vec4 wave = Wave(v_ripples + Wave(v_ripples.zwxy * 0.7) * 0.17);
  vec3 view = normalize(v_to_eye);
  float calm = min(abs(view.y) * 5.0, 1.0);  // far ripples would only flicker
  vec3 normal = vec3(dot(wave, vec4(0.07, -0.04, 0.04, -0.04)), 0.0, dot(wave, vec4(0.04, 0.07, -0.04, 0.04)));
  normal = normal * calm + vec3(0.0, 1.0, 0.0);
  float edge = 1.0 - min(abs(dot(normal, view)), 1.0);
  float fresnel = edge * edge * edge * 0.7;
  vec3 off = normal - normalize(view + frame.to_sun.xyz);
  float glint = clamp(1.2 - dot(off, off) * 420.0, 0.0, 1.0);
  float crest = smoothstep(0.62, 0.8, dot(wave, vec4(0.3, 0.3, 0.1, 0.3))) * calm;
  vec3 sky = mix(frame.horizon.rgb, frame.zenith.rgb, 0.35);
  vec3 rgb = mix(color.rgb * (1.0 + 0.04 * calm * (wave.x + wave.y)), sky, fresnel);
  rgb += frame.sunlight.rgb * glint * 1.4 + frame.sky_ambient.rgb * crest * 0.3;
  return vec4(rgb, min(color.a + fresnel + crest * 0.3, 1.0));
}
#endif

void main() {
#ifdef SCREEN_UV
  vec4 texel = texture(u_texture, v_screen.xy / v_screen.z);
#elif defined(TEXTURED)
  vec4 texel = texture(u_texture, v_uv);
#else
  const vec4 texel = vec4(1.0);
#endif
#ifdef CUTOUT
  if (texel.a < 0.5) discard;
  texel /= texel.a;
#endif

#ifndef DEPTH_ONLY
  vec4 color = v_color;
  float sunny = 1.0;
#ifdef SHADOWED
  float shade = Shade();
  color.rgb -= v_sun * shade;
  sunny -= shade;
#endif
#ifdef WATER
  color = Water(color);
#endif
  color.rgb *= texel.rgb;
#ifdef GLOSS
  float highlight = max(1.0 - dot(v_off_highlight, v_off_highlight) * u_finish.w, 0.0);
  color.rgb += (frame.sunlight.rgb + frame.sky_ambient.rgb) * (highlight * highlight * u_finish.z * sunny * texel.a);
#endif
#ifdef FOG
  color.rgb = mix(color.rgb, frame.horizon.rgb * (texel.a * u_finish.y), clamp(v_fog, 0.0, 1.0));
#endif
  float alpha = max(color.a, u_finish.x);
  o_color = vec4(color.rgb * alpha, max(alpha * texel.a, u_finish.x) * u_finish.y);
#endif
}

in vec3 v_ray;
out vec4 o_color;

// 1 within `radius` of the direction, falling to 0 over `blur`.
float Disc(vec3 ray, vec3 direction, float radius, float blur) {
  return clamp((radius - distance(ray, direction)) / blur + 1.0, 0.0, 1.0);
}

#ifdef NIGHT
// At most one star in each cell of a lattice round the viewer.
float Stars(vec3 ray) {
  vec3 place = ray * 42.0;
  vec3 chance = fract(floor(place) * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yxx) * chance.zyx);
  float spot = Disc(fract(place), 0.25 + 0.5 * chance, 0.01 + 0.09 * chance.x * chance.y, 0.07);
  return spot * (0.55 + 0.9 * abs(fract(frame.time * 0.3 + chance.z * 9.0) - 0.5));
}
#endif

void main() {
  vec3 ray = normalize(v_ray);
  float low = 1.0 - clamp(ray.y * 1.25, 0.0, 1.0);
  vec3 color = mix(frame.zenith.rgb, frame.horizon.rgb, low * low * low);
  float risen = clamp(ray.y * 25.0, 0.0, 1.0);  // the horizon keeps the fog's colour exactly

  float glow = Disc(ray, frame.to_sun.xyz, 0.0, 0.4);
  float shown = frame.sun_disc.a * risen;
  color += (1.0 - color) * frame.sun_disc.rgb * (glow * glow * glow * shown);
  color = mix(color, frame.sun_disc.rgb, Disc(ray, frame.to_sun.xyz, 0.055, 0.008) * shown);
#ifdef NIGHT
  const vec3 kMoonlight = vec3(1.0, 0.97, 0.84);
  float moon = Disc(ray, frame.to_moon.xyz, 0.06, 0.003);
  float bite = Disc(ray, normalize(frame.to_moon.xyz + vec3(0.028, 0.022, -0.012)), 0.052, 0.003);
  float halo = Disc(ray, frame.to_moon.xyz, 0.0, 0.25);
  float light = (moon * (1.0 - bite) + halo * halo * 0.15) * frame.to_moon.w;
  light += Stars(ray) * frame.stars * (1.0 - low * low) * (1.0 - moon);
  color = mix(color, kMoonlight, min(light, 1.0) * risen);
#endif
  o_color = vec4(color, 1.0);
}

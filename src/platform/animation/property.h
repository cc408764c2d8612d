#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/scene/object.h"

namespace platform {

// One number of an object that clips and tweens can drive.
struct Property {
  // Reads and writes the number on one object. Both stay safe to call once the object is gone.
  struct Access {
    std::function<float()> get;
    std::function<void(float)> set;
  };

  // Tracks on one object with the same name drive the same number, and so blend with each other.
  std::string name;
  // Returns an empty Access for an object that has no such number.
  std::function<Access(Object&)> bind;
};

// A number of the object's component of type C.
//
//   PropertyOf<Lamp>("glow", [](Lamp& lamp) { return lamp.Glow(); },
//                    [](Lamp& lamp, float glow) { lamp.SetGlow(glow); });
template <class C, class Get, class Set>
Property PropertyOf(std::string name, Get get, Set set) {
  return {std::move(name), [get, set](Object& object) -> Property::Access {
            const Handle<C> component = object.Get<C>();
            if (!component) return {};
            return {[component, get] { return component ? get(*component) : 0.0f; },
                    [component, set](float value) {
                      if (component) set(*component, value);
                    }};
          }};
}

// The same for a plain field: PropertyOf("alpha", &Group::alpha).
template <class C>
Property PropertyOf(std::string name, float C::*field) {
  return PropertyOf<C>(
      std::move(name), [field](C& component) { return component.*field; },
      [field](C& component, float value) { component.*field = value; });
}

// Whether the object is switched on: it is while the number is above a half.
Property ActiveSwitch();

}  // namespace platform

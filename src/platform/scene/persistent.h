#pragma once

#include "platform/scene/object.h"

namespace platform {

// The base of a component of which the first one made lives on through every scene change.
template <class T>
class Persistent : public Component {
 public:
  static inline Handle<T> Instance;

 protected:
  // Call first in OnCreate, and return if it gives false: this is a second copy, and its object is going.
  bool KeepFirstInstance() {
    if (Instance && Instance.Get() != this) {
      object().Destroy();
      return false;
    }
    Instance = static_cast<T*>(this);
    object().Root().KeepAcrossScenes();
    return true;
  }
};

}  // namespace platform

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/material.h"

namespace platform {

// The service that finds materials by a path. A scene's builder adds those that its components ask for.
class MaterialLibrary {
 public:
  void Add(std::string path, Material material) {
    materials_.insert_or_assign(std::move(path), std::move(material));
  }
  // Null when there is none.
  const Material* Find(std::string_view path) const {
    const auto found = materials_.find(path);
    return found == materials_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Material, std::less<>> materials_;
};

}  // namespace platform

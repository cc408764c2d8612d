#pragma once

namespace scenes::outdoor {

// The pet's home: a sandy clearing by a lake, with its jungle, volcano, neighbours and sky.
void BuildClearing();

// Makes its meshes ahead of time. Any thread may call.
void WarmClearing();

}  // namespace scenes::outdoor

/*
 * Keeps a record of contact and trigger calls that a test can compare with a list of strings,
 * along with the figures of the latest contact.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/physics/physics.h"

namespace platform {

// Writes down the contact calls that its object gets, as "begin Floor" or "enter Coin".
class ContactLog : public Component, public ContactListener {
 public:
  std::vector<std::string> calls;
  int stays = 0;
  Vec3 normal;
  Vec3 relative_velocity;
  std::function<void(const Contact&)> on_begin;

  void OnContactBegin(const Contact& contact) override {
    // Noted first, because on_begin may destroy this very object.
    Note("begin ", contact);
    if (on_begin) on_begin(contact);
  }
  // Comes again and again while a touch lasts, so it is counted, not listed.
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact& contact) override { Note("end ", contact); }
  void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.object().Name()); }
  void OnTriggerLeave(Collider& other) override { calls.push_back("leave " + other.object().Name()); }

 private:
  void Note(const std::string& what, const Contact& contact) {
    calls.push_back(what + contact.OtherObject().Name());
    // Begin and end both overwrite these.
    normal = contact.normal;
    relative_velocity = contact.relative_velocity;
  }
};

}  // namespace platform

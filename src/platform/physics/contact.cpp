/*
 * Finds the objects behind the other side of a contact, falling back from body to collider.
 */
#include "platform/physics/contact.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace platform {

Object& Contact::OtherObject() const { return other.object(); }

Object& Contact::OtherOwner() const {
  const Body* body = other.GetBody();
  return body ? body->object() : other.object();
}

}  // namespace platform

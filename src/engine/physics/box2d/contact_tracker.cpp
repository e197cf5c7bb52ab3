/*
 * Counts the fixture contacts of each pair of colliders and tells listeners when a pair begins or
 * ends. The Box2D callbacks and Forget only change the pairs and set the news flag; Deliver later
 * turns the pairs into notices and calls the handlers, outside the world's step.
 */
#include "engine/physics/box2d/contact_tracker.h"

#include <algorithm>

namespace Engine {

ContactTracker::Pair* ContactTracker::Find(b2Contact& contact) {
  const WorldCollider* a = &WorldCollider::Of(*contact.GetFixtureA());
  const WorldCollider* b = &WorldCollider::Of(*contact.GetFixtureB());
  const auto found = std::ranges::find_if(_pairs, [=](const Pair& pair) {
    // Box2D may name the two fixtures in either order. A forgotten pair holds nulls and matches
    // nothing.
    return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
  });
  return found == _pairs.end() ? nullptr : &*found;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Pair* pair = Find(*contact);
  if (!pair) {
    WorldCollider& a = WorldCollider::Of(*contact->GetFixtureA());
    WorldCollider& b = WorldCollider::Of(*contact->GetFixtureB());
    pair = &_pairs.emplace_back(Pair{&a, &b, {a.Owner(), b.Owner()}});
  }
  ++pair->fixtureContacts;
  pair->isInterrupted = false;
  _hasNews = true;
}

void ContactTracker::EndContact(b2Contact* contact) {
  if (Pair* pair = Find(*contact)) {
    --pair->fixtureContacts;
    // The world is locked during a step, so an end reported then is a real parting. One outside a
    // step comes from a change to a fixture or body.
    pair->isInterrupted = !contact->GetFixtureA()->GetBody()->GetWorld()->IsLocked();
    _hasNews = true;
  }
}

void ContactTracker::Forget(const WorldCollider& collider) {
  for (Pair& pair : _pairs) {
    if (pair.first != &collider && pair.second != &collider) continue;
    // The handles stay, so that the end can still be reported. Leaving isInterrupted false keeps
    // CollectNotices from following the null pointers.
    pair = {nullptr, nullptr, pair.colliders, 0, pair.isReported};
    _hasNews = true;
  }
}

void ContactTracker::CollectNotices() {
  _hasNews = false;
  std::erase_if(_pairs, [this](const Pair& pair) {
    // A pair that began and ended since the last delivery gets both notices, in that order.
    if (!pair.isReported) _notices.push_back({pair.colliders, true});
    if (pair.fixtureContacts > 0) return false;
    const bool isHeld = pair.isInterrupted && pair.first->IsNear(*pair.second);
    // A held pair counts as news, so that the next step looks at it again.
    _hasNews |= isHeld;
    if (!isHeld) _notices.push_back({pair.colliders, false});
    return !isHeld;
  });
  for (Pair& pair : _pairs) pair.isReported = true;
}

void ContactTracker::Deliver() {
  CollectNotices();
  for (const Notice& notice : _notices) {
    for (const int side : {0, 1}) {
      const Handle<Collider>& own = notice.colliders[side];
      // Checked again for the second side, because a handler of the first may have destroyed
      // either collider.
      if (!own || !notice.colliders[1 - side]) break;
      const auto body = own->AttachedBody();
      Notify(own->Owner(), notice, side);
      // A body on the collider's own object has been notified already.
      if (body && &body->Owner() != &own->Owner()) Notify(body->Owner(), notice, side);
    }
  }
  _notices.clear();
}

void ContactTracker::Notify(const Handle<SceneObject>& object, const Notice& notice, int side) {
  const Contact contact{*notice.colliders[side], *notice.colliders[1 - side]};
  const bool isArea = contact.own.IsTrigger() || contact.other.IsTrigger();
  // By index and with a fresh size, because a handler may add or remove components.
  for (size_t i = 0; i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* listener = component.IsActiveAndEnabled() ? dynamic_cast<IContactListener*>(&component) : nullptr;
    if (!listener) continue;
    if (!isArea && notice.isBegin) component.Deliver("OnContactBegin", [&] { listener->OnContactBegin(contact); });
    if (!isArea && !notice.isBegin) component.Deliver("OnContactEnd", [&] { listener->OnContactEnd(contact); });
    if (isArea && notice.isBegin) component.Deliver("OnAreaEnter", [&] { listener->OnAreaEnter(contact.other); });
  }
}

}  // namespace Engine

/*
 * Keeps an object's place in the tree, its active state and its components consistent. Activation
 * flows down from parent to child and is reported to the engine at each object whose effective
 * state changes. Lifelines tie objects and components to the Refs that point at them, and are
 * cleared first on destruction.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sky {

namespace {
// Objects belong to the thread of their engine.
thread_local std::uint64_t lastSerial = 0;
}  // namespace

Object::Object(Engine& engine, std::string name)
    : engine_(engine), serial_(++lastSerial), name_(std::move(name)), transform_(*this) {
  // Stored as exactly Object*, because Ref casts the void pointer back through LifelineBase.
  lifeline_->target = static_cast<Object*>(this);
}

Object::~Object() {
  lifeline_->target = nullptr;
  // Components are destroyed after this body, so clearing all their lifelines now lets a
  // component's destructor see its siblings' Refs as null.
  for (auto& c : components_) c->lifeline_->target = nullptr;
  // Unlink from the tree so no survivor keeps a pointer to us.
  transform_.detachFromParent();
  // Surviving children become roots.
  for (Transform* ch : transform_.children_) {
    ch->parent_ = nullptr;
    ch->touch();
  }
}

Object* Object::parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }

Object* Object::child(int index) const {
  Transform* t = transform_.child(index);
  return t ? &t->object() : nullptr;
}

void Object::setParent(Object* parent, bool worldPositionStays) {
  transform_.setParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
}

void Object::onParentChanged() {
  Object* p = parent();
  // A root counts as having an active parent.
  refreshActive(p ? p->activeInHierarchy_ : true);
}

void Object::setActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  Object* p = parent();
  refreshActive(p ? p->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // If the effective state is unchanged here, nothing below changes either, so the walk stops.
  // Switching on a parent therefore skips the subtree of a child whose own flag is off.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_.activationChanged(*this, now);
  // Copy: a callback may re-parent children. On the stack while there are
  // few (a coin or a checkpoint switched in the middle of a drive).
  const std::vector<Transform*>& children = transform_.children();
  constexpr std::size_t kInline = 16;
  if (children.size() <= kInline) {
    Transform* kids[kInline];
    const std::size_t n = children.size();
    std::copy(children.begin(), children.end(), kids);
    // Passes the member rather than `now`, since the engine call above may have switched this
    // object again.
    for (std::size_t i = 0; i < n; ++i) kids[i]->object().refreshActive(activeInHierarchy_);
    return;
  }
  std::vector<Transform*> kids = children;
  for (Transform* ch : kids) ch->object().refreshActive(activeInHierarchy_);
}

// The owner, type and lifeline are set before the engine is told, so whatever it runs on the
// component can already use them.
void Object::attach(std::unique_ptr<Component> c, const std::type_info& type, const char* fallbackName) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->type_ = &TypeRegistry::global().ensure(type, fallbackName);
  raw->lifeline_->target = raw;
  components_.push_back(std::move(c));
  engine_.componentAttached(*raw);
}

Component* Object::addComponent(std::string_view typeName) {
  const TypeInfo* info = TypeRegistry::global().find(typeName);
  if (!info) {
    logError(name_ + ": no component type named '" + std::string(typeName) + "'");
    return nullptr;
  }
  Component* c = info->create(*this);
  if (!c) logError(name_ + ": component type '" + std::string(typeName) + "' cannot be added by name");
  return c;
}

Component* Object::getComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroyed_ && c->typeName() == typeName) return c.get();
  return nullptr;
}

Object* Object::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* ch : transform_.children()) {
    Object& o = ch->object();
    if (o.destroyed_ || o.name_ != head) continue;
    if (slash == std::string_view::npos) return &o;
    // The rest of the path is searched from the match, so "a/b" finds b at any depth below a. If
    // that fails, the next child named a is tried.
    if (Object* deeper = o.find(path.substr(slash + 1))) return deeper;
  }
  if (slash == std::string_view::npos) {
    for (Transform* ch : transform_.children())
      if (Object* deeper = ch->object().find(path)) return deeper;
  }
  return nullptr;
}

}  // namespace sky

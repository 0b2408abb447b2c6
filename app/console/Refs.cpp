#include "app/console/Refs.h"

#include "platform/core/Engine.h"

namespace console {

using namespace sky;

namespace {

struct Parsed {
  std::string type;
  std::string member;
  bool isStatic = false;
  bool hasIndex = false;
  std::size_t index = 0;
  std::vector<int> children;
};

std::string parseRef(std::string_view ref, Parsed& p) {
  std::string_view head = ref;
  std::string_view steps;
  const std::size_t slash = ref.find('/');
  if (slash != std::string_view::npos) {
    head = ref.substr(0, slash);
    steps = ref.substr(slash);
  }
  std::size_t sep = head.find("::");
  std::size_t memberAt;
  if (sep != std::string_view::npos) {
    p.isStatic = true;
    memberAt = sep + 2;
  } else {
    sep = head.find('.');
    if (sep == std::string_view::npos) return "'" + std::string(ref) + "' is not Type.field or Type::static";
    memberAt = sep + 1;
  }
  p.type = std::string(head.substr(0, sep));
  std::string_view member = head.substr(memberAt);
  const std::size_t bracket = member.find('[');
  if (bracket != std::string_view::npos) {
    if (member.back() != ']') return "bad index in '" + std::string(ref) + "'";
    int i = -1;
    if (!parseInt(member.substr(bracket + 1, member.size() - bracket - 2), i) || i < 0)
      return "bad index in '" + std::string(ref) + "'";
    p.hasIndex = true;
    p.index = static_cast<std::size_t>(i);
    member = member.substr(0, bracket);
  }
  p.member = std::string(member);
  if (p.type.empty() || p.member.empty()) return "'" + std::string(ref) + "' is not Type.field or Type::static";
  while (!steps.empty()) {
    steps.remove_prefix(1);
    const std::size_t next = steps.find('/');
    std::string_view num = steps.substr(0, next);
    int n = -1;
    if (!parseInt(num, n) || n < 0) return "bad child step '/" + std::string(num) + "' in '" + std::string(ref) + "'";
    p.children.push_back(n);
    steps = next == std::string_view::npos ? std::string_view() : steps.substr(next);
  }
  return {};
}

}  // namespace

std::string resolveField(Engine& engine, std::string_view ref, Resolved& out) {
  Parsed p;
  if (std::string e = parseRef(ref, p); !e.empty()) return e;
  const TypeInfo* type = TypeRegistry::global().find(p.type);
  if (!type) return "no component type named '" + p.type + "'";
  const FieldInfo* field = type->findField(p.member);
  if (!field) return p.type + " has no field or static named '" + p.member + "'";
  if (field->isStatic != p.isStatic)
    return p.type + (field->isStatic ? "::" : ".") + p.member + " is " + (field->isStatic ? "a static" : "a field") +
           "; write " + p.type + (field->isStatic ? "::" : ".") + p.member;
  Component* owner = nullptr;
  if (!field->isStatic) {
    owner = engine.findComponentByTypeName(p.type);
    if (!owner) return "no live " + p.type + " in scene '" + engine.activeSceneName() + "'";
  }
  FieldBox box = field->box(owner);
  if (p.hasIndex) {
    if (box.kind != FieldKind::List) return p.type + "." + p.member + " is not a list";
    const std::size_t n = box.size(box.ptr);
    if (p.index >= n)
      return "index " + std::to_string(p.index) + " out of range for " + p.type + "." + p.member + " (length " +
             std::to_string(n) + ")";
    box = box.element(box.ptr, p.index);
  }
  out.box = box;
  out.owner = owner;
  out.object = box.object ? box.object(box.ptr) : nullptr;
  out.hasChildSteps = !p.children.empty();
  if (!p.children.empty()) {
    if (!box.object) return std::string(ref.substr(0, ref.find('/'))) + " is not a reference";
    Object* o = out.object;
    for (int c : p.children) {
      if (!o) return std::string(ref) + ": reference is none";
      Object* ch = o->child(c);
      if (!ch) return std::string(ref) + ": " + o->name() + " has no child " + std::to_string(c);
      o = ch;
    }
    out.object = o;
  }
  return {};
}

std::string resolveObject(Engine& engine, std::string_view ref, Object*& out) {
  Resolved r;
  if (std::string e = resolveField(engine, ref, r); !e.empty()) return e;
  if (!r.box.object) return std::string(ref) + " is not a reference to an object";
  if (!r.object) return std::string(ref) + " is none";
  out = r.object;
  return {};
}

std::string resolveOperation(Engine& engine, std::string_view ref, Component*& target, std::string& op) {
  const std::size_t dot = ref.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == ref.size())
    return "'" + std::string(ref) + "' is not Type.operation";
  const std::string type(ref.substr(0, dot));
  op = std::string(ref.substr(dot + 1));
  const TypeInfo* info = TypeRegistry::global().find(type);
  if (!info) return "no component type named '" + type + "'";
  if (!info->findOp(op)) return type + " has no operation named '" + op + "'";
  target = engine.findComponentByTypeName(type);
  if (!target) return "no live " + type + " in scene '" + engine.activeSceneName() + "'";
  return {};
}

}  // namespace console

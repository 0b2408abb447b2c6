/*
 * Translates between the text a user types and the engine's objects, fields and operations.
 * resolveField cuts an optional object prefix off the reference, parses the rest and looks it up
 * in the type registry. The prefix goes to resolveObject, which calls resolveField again on that
 * shorter text, so prefixes may nest. objectPath goes the other way and writes the form
 * resolvePath reads; both take siblings from rootsOf and childrenOf, which keeps their numbering
 * in step. Errors come back as text, and outputs are to be used only when that text is empty.
 */
#include "app/console/Refs.h"

#include "platform/core/Engine.h"

namespace console {

using namespace sky;

namespace {

// The pieces of a reference before any lookup. "Type.member[2]/0/1" gives the type, the member,
// index 2 and the children 0 and 1. hasIndex is separate because an index of 0 is valid.
struct Parsed {
  std::string type;
  std::string member;
  bool isStatic = false;
  bool hasIndex = false;
  std::size_t index = 0;
  std::vector<int> children;
};

// `Name` or `Name[i]`; false for a bad index.
bool parseIndexed(std::string_view text, std::string_view& name, std::size_t& index, bool& hasIndex) {
  name = text;
  hasIndex = false;
  index = 0;
  const std::size_t bracket = text.find('[');
  if (bracket == std::string_view::npos) return true;
  // Also guards the length below: with a closing bracket at the end, size - bracket - 2 cannot go
  // under zero. For "Coin[3]" the bracket is at 4 and the size is 7, which leaves one character,
  // "3".
  if (text.back() != ']') return false;
  int i = -1;
  if (!parseInt(text.substr(bracket + 1, text.size() - bracket - 2), i) || i < 0) return false;
  name = text.substr(0, bracket);
  index = static_cast<std::size_t>(i);
  hasIndex = true;
  return true;
}

std::string parseRef(std::string_view ref, Parsed& p) {
  std::string_view head = ref;
  std::string_view steps;
  // Child steps are cut off first, so the searches for "::" and "." see the type and member alone.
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
  std::string_view member;
  if (!parseIndexed(head.substr(memberAt), member, p.index, p.hasIndex))
    return "bad index in '" + std::string(ref) + "'";
  p.member = std::string(member);
  if (p.type.empty() || p.member.empty()) return "'" + std::string(ref) + "' is not Type.field or Type::static";
  // At the top of each turn steps starts with a slash, which is dropped. "/0/2" yields 0 and
  // leaves "/2", which yields 2 and ends the loop.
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

// Where `OBJ:Type.member` splits: the last colon that is not half of a
// `::`. npos when there is none.
std::size_t objectSeparator(std::string_view ref) {
  // Scans from the right, so in "A.b:C.d:E.f" the split comes before E.f and the left part is
  // resolved as a reference of its own.
  for (std::size_t i = ref.size(); i-- > 0;) {
    if (ref[i] != ':') continue;
    if (i > 0 && ref[i - 1] == ':') {
      // Steps onto the first colon of the pair, and the loop's own decrement then passes it.
      // "/S/Car:T::m" therefore splits after Car, and "T::m" alone gives npos.
      --i;
      continue;
    }
    return i;
  }
  return std::string_view::npos;
}

bool isPath(std::string_view ref) { return !ref.empty() && ref.front() == '/'; }

// Keep-alive roots and scene roots are listed apart because they sit under different first names
// in a path, and repeated names are numbered within one group.
std::vector<Object*> rootsOf(Engine& engine, bool keepAlive) {
  std::vector<Object*> out;
  for (Object* o : engine.rootObjects())
    if (o->keepAlive() == keepAlive) out.push_back(o);
  return out;
}

std::vector<Object*> childrenOf(const Object& o) {
  std::vector<Object*> out;
  for (Transform* t : o.transform().children())
    if (!t->object().isDestroyed()) out.push_back(&t->object());
  return out;
}

std::string resolvePath(Engine& engine, std::string_view path, Object*& out) {
  std::vector<std::string_view> segments;
  // The caller has checked for the leading slash that is skipped here. The segments are views into
  // path, so the text must outlive them.
  for (std::string_view rest = path.substr(1);;) {
    const std::size_t slash = rest.find('/');
    segments.push_back(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  const std::string scene = engine.activeSceneName();
  const std::string_view first = segments.front();
  if (first != scene && first != kKeepAliveRoot)
    return "no scene '" + std::string(first) + "' for '" + std::string(path) + "' (paths start with /" + scene +
           "/ or /" + std::string(kKeepAliveRoot) + "/)";
  if (segments.size() == 1) return "'" + std::string(path) + "' names a scene, not an object";
  std::vector<Object*> candidates = rootsOf(engine, first == kKeepAliveRoot);
  std::string where = "/" + std::string(first);
  Object* found = nullptr;
  for (std::size_t s = 1; s < segments.size(); ++s) {
    std::string_view name;
    std::size_t index = 0;
    bool hasIndex = false;
    if (segments[s].empty()) return "empty name in path '" + std::string(path) + "'";
    if (!parseIndexed(segments[s], name, index, hasIndex) || name.empty())
      return "bad index '" + std::string(segments[s]) + "' in path '" + std::string(path) + "'";
    std::size_t seen = 0;
    found = nullptr;
    // seen goes up only when the name matches, so Coin[2] stops at the third Coin. If nothing is
    // found the loop has run to the end and seen holds the number of matches, which the messages
    // below use.
    for (Object* c : candidates)
      if (c->name() == name && seen++ == index) {
        found = c;
        break;
      }
    if (!found) {
      if (seen == 0) return where + " has no child named '" + std::string(name) + "'";
      return where + " has " + std::to_string(seen) + " children named '" + std::string(name) + "', no [" +
             std::to_string(index) + "]";
    }
    where += "/" + std::string(segments[s]);
    candidates = childrenOf(*found);
  }
  out = found;
  return {};
}

// The field `p` of `owner` (null for statics), with its index and child steps.
std::string resolveMember(Engine& engine, std::string_view ref, const Parsed& p, Object* host, Resolved& out) {
  const TypeInfo* type = TypeRegistry::global().find(p.type);
  if (!type) return "no component type named '" + p.type + "'";
  const FieldInfo* field = type->findField(p.member);
  if (!field) return p.type + " has no field or static named '" + p.member + "'";
  // The separator typed must agree with the kind of field, and the message shows the right
  // spelling.
  if (field->isStatic != p.isStatic)
    return p.type + (field->isStatic ? "::" : ".") + p.member + " is " + (field->isStatic ? "a static" : "a field") +
           "; write " + p.type + (field->isStatic ? "::" : ".") + p.member;
  if (host && field->isStatic) return p.type + "::" + p.member + " is a static and belongs to no object";
  Component* owner = nullptr;
  if (!field->isStatic) {
    // With a host the component must be on that object; without one, whichever live component the
    // engine finds for the type is used.
    owner = host ? host->getComponent(p.type) : engine.findComponentByTypeName(p.type);
    if (!owner && host) return "no " + p.type + " on " + objectPath(*host);
    if (!owner) return "no live " + p.type + " in scene '" + engine.activeSceneName() + "'";
  }
  FieldBox box = field->box(owner);
  if (p.hasIndex) {
    if (box.kind != FieldKind::List) return p.type + "." + p.member + " is not a list";
    const std::size_t n = box.size(box.ptr);
    if (p.index >= n)
      return "index " + std::to_string(p.index) + " out of range for " + p.type + "." + p.member + " (length " +
             std::to_string(n) + ")";
    // From here on box describes the element rather than the list, so a list of references can be
    // followed by child steps. A list of length 3 accepts the indices 0 to 2.
    box = box.element(box.ptr, p.index);
  }
  out.box = box;
  out.owner = owner;
  // Null here means either that the value is not a reference or that the reference is none.
  // resolveObject tells the two apart by whether box.object is set.
  out.object = box.object ? box.object(box.ptr) : nullptr;
  out.hasChildSteps = !p.children.empty();
  if (!p.children.empty()) {
    if (!box.object) return std::string(ref.substr(0, ref.find('/'))) + " is not a reference";
    Object* o = out.object;
    for (int c : p.children) {
      // Tested inside the loop because the reference itself may be none; the later objects have
      // already been checked.
      if (!o) return std::string(ref) + ": reference is none";
      Object* ch = o->child(c);
      if (!ch) return std::string(ref) + ": " + o->name() + " has no child " + std::to_string(c);
      o = ch;
    }
    out.object = o;
  }
  return {};
}

}  // namespace

std::string resolveField(Engine& engine, std::string_view ref, Resolved& out) {
  Object* host = nullptr;
  std::string_view member = ref;
  // Comes before the path test, since a path followed by ":Type.member" also starts with a slash
  // and needs its object part resolved first.
  if (const std::size_t sep = objectSeparator(ref); sep != std::string_view::npos) {
    if (auto e = resolveObject(engine, ref.substr(0, sep), host); !e.empty()) return e;
    member = ref.substr(sep + 1);
  } else if (isPath(ref)) {
    Object* o = nullptr;
    if (auto e = resolvePath(engine, ref, o); !e.empty()) return e;
    out = Resolved{};
    out.object = o;
    // A plain path has no field and so an empty box. This flag is what lets resolveObject accept
    // the result as an object.
    out.hasChildSteps = true;
    return {};
  }
  Parsed p;
  if (std::string e = parseRef(member, p); !e.empty()) return e;
  return resolveMember(engine, member, p, host, out);
}

std::string resolveObject(Engine& engine, std::string_view ref, Object*& out) {
  Resolved r;
  if (std::string e = resolveField(engine, ref, r); !e.empty()) return e;
  // A number or text field ends here: its box gives no object and no steps were followed.
  if (!r.box.object && !r.hasChildSteps) return std::string(ref) + " is not a reference to an object";
  if (!r.object) return std::string(ref) + " is none";
  out = r.object;
  return {};
}

std::string resolveOperation(Engine& engine, std::string_view ref, Component*& target, std::string& op) {
  Object* host = nullptr;
  if (const std::size_t sep = objectSeparator(ref); sep != std::string_view::npos) {
    if (auto e = resolveObject(engine, ref.substr(0, sep), host); !e.empty()) return e;
    ref = ref.substr(sep + 1);
  }
  const std::size_t dot = ref.find('.');
  // Refuses a missing dot as well as an empty type or operation, as in ".op" or "Type.".
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == ref.size())
    return "'" + std::string(ref) + "' is not Type.operation";
  const std::string type(ref.substr(0, dot));
  op = std::string(ref.substr(dot + 1));
  const TypeInfo* info = TypeRegistry::global().find(type);
  if (!info) return "no component type named '" + type + "'";
  // Checked before a component is looked for, so a misspelled operation is reported even when the
  // scene has no such component.
  if (!info->findOp(op)) return type + " has no operation named '" + op + "'";
  target = host ? host->getComponent(type) : engine.findComponentByTypeName(type);
  if (!target && host) return "no " + type + " on " + objectPath(*host);
  if (!target) return "no live " + type + " in scene '" + engine.activeSceneName() + "'";
  return {};
}

std::string objectPath(const Object& object) {
  std::vector<const Object*> chain;
  // Collected from the object up to its root, then read backwards below so the path is written
  // from the root down.
  for (const Object* o = &object; o; o = o->parent()) chain.push_back(o);
  // The root decides which group the path starts in, as resolvePath picks its candidates by that
  // first name.
  const bool kept = chain.back()->keepAlive();
  std::string path = "/" + (kept ? std::string(kKeepAliveRoot) : object.engine().activeSceneName());
  std::vector<Object*> siblings = rootsOf(object.engine(), kept);
  for (std::size_t k = chain.size(); k-- > 0;) {
    const Object* o = chain[k];
    // The index is written only where a name repeats among siblings, so a
    // path reads as plain names wherever they are unique.
    std::size_t index = 0, same = 0;
    // same counts the siblings with this name and index keeps how many came before this one. The
    // second of three Coins is written Coin[1]; a single Coin gets no brackets.
    for (Object* s : siblings) {
      if (s->name() != o->name()) continue;
      if (s == o) index = same;
      ++same;
    }
    path += "/" + o->name();
    if (same > 1) path += "[" + std::to_string(index) + "]";
    siblings = childrenOf(*o);
  }
  return path;
}

std::string findObjects(Engine& engine, std::string_view name, std::vector<Object*>& out) {
  out.clear();
  // A registered type name wins over object names: an object that happens to be called like a type
  // is not found by that name unless it carries such a component.
  const bool isType = TypeRegistry::global().find(name) != nullptr;
  for (Object* o : engine.allObjects()) {
    if (!isType) {
      if (o->name() == name) out.push_back(o);
      continue;
    }
    for (const auto& c : o->components())
      if (!c->isDestroyed() && c->typeName() == name) {
        out.push_back(o);
        // One match is enough, so an object with two components of the type is listed once.
        break;
      }
  }
  if (!out.empty()) return {};
  if (isType) return "no live " + std::string(name) + " in scene '" + engine.activeSceneName() + "'";
  return "no object named '" + std::string(name) + "' in scene '" + engine.activeSceneName() + "' (and no component type of that name)";
}

}  // namespace console

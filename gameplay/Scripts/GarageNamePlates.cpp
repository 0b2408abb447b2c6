/*
 * Finds the garage controller by its bound type name and writes a player's name on the objects in
 * its list field, going through the registry's type-erased access. The type name is one
 * process-wide string, which an override guard swaps and later puts back.
 */
#include "Scripts/GarageNamePlates.h"

#include "platform/core/Engine.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace garagePlates {

namespace {

std::string& typeInUse() {
  static std::string name(garageType);
  return name;
}

}  // namespace

std::string_view garageTypeInUse() { return typeInUse(); }

GarageTypeOverride::GarageTypeOverride(std::string typeName) : previous_(typeInUse()) {
  typeInUse() = std::move(typeName);
}
// Restores the name found at construction, so nested guards must end in reverse order.
GarageTypeOverride::~GarageTypeOverride() { typeInUse() = previous_; }

int showNameOn(sky::Component& owner, std::string_view field, const std::string& name) {
  const sky::FieldInfo* info = owner.typeInfo().findField(field);
  // Only an instance's own list has elements to walk; other fields count as zero plates.
  if (!info || info->isStatic || info->kind != sky::FieldKind::List) return 0;
  sky::FieldBox list = info->box(&owner);
  int written = 0;
  for (std::size_t i = 0; i < list.size(list.ptr); ++i) {
    sky::FieldBox entry = list.element(list.ptr, i);
    sky::Object* plate = entry.object ? entry.object(entry.ptr) : nullptr;
    if (!plate) continue;
    if (auto* t = plate->getComponent<sky::Text>()) {
      t->text = name;
      ++written;
    } else if (auto* m = plate->getComponent<sky::TextMesh>()) {
      m->text = name;
      ++written;
    }
  }
  return written;
}

int showName(sky::Engine& engine, const std::string& name) {
  sky::Component* garage = engine.findComponentByTypeName(typeInUse());
  return garage ? showNameOn(*garage, namesField, name) : 0;
}

}  // namespace garagePlates

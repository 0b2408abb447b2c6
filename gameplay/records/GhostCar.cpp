#include "records/GhostCar.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

GhostCar* GhostCar::spawn(sky::Engine& e, sky::RunRecording recorded, const std::string& label, bool seeThrough) {
  const std::string path = "All Player Cars/Car" + std::to_string(recorded.car + 1) + "final";
  if (!e.hasTemplate(path)) return nullptr;
  GhostCar* ghost = nullptr;
  e.build([&] {
    const sky::Pose start = recorded.carTrack.at(0);
    sky::Object* o = e.instantiate(path, start.position, start.rotation);
    if (!o) return;
    o->setName("Ghost " + label);
    // Nothing of the car may act: no body or collider in the physics, no
    // controller reading the player's input, no sound; only its looks and
    // its own name plate.
    std::vector<sky::Object*> stack{o};
    while (!stack.empty()) {
      sky::Object* at = stack.back();
      stack.pop_back();
      at->setTag("Ghost");
      for (auto& c : at->components()) {
        if (auto* r = dynamic_cast<sky::MeshRenderer*>(c.get())) {
          if (!seeThrough) continue;
          r->castShadows = false;
          r->receiveShadows = false;
          if (const sky::MaterialPtr& m = r->material()) {
            m->shader = sky::ShaderKind::Transparent;
            m->color.a = kOpacity;
          }
        } else if (!dynamic_cast<sky::TextMesh*>(c.get())) {
          // Off before it wakes, and gone at the end of the frame: nothing
          // that looks for the player's car (its controller, its script)
          // may find the ghost.
          c->setEnabled(false);
          e.destroy(c.get());
        }
      }
      for (int i = 0; i < at->transform().childCount(); ++i) stack.push_back(&at->transform().child(i)->object());
    }
    ghost = o->addComponent<GhostCar>();
    ghost->run = std::move(recorded);
    ghost->label = label;
    if (!seeThrough) return;
    sky::Object* plate = e.createObject("GhostPlate", o);
    plate->transform().setLocalPosition({0, 2.2f, 0});
    auto* text = plate->addComponent<sky::TextMesh>();
    text->text = label;
    text->characterSize = 0.5f;
    text->faceCamera = true;
    text->color = {0.75f, 0.9f, 1, 0.9f};
  });
  return ghost;
}

void GhostCar::showAt(double steps) {
  clockSteps = steps;
  const sky::Pose p = run.carTrack.at(steps);
  object().transform().setPositionAndRotation(p.position, p.rotation);
}

void GhostCar::lateUpdate() { showAt(clockSteps); }

SKY_BIND(GhostCar) {
  b.field("label", &GhostCar::label);
}

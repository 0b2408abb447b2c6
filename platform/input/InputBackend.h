#pragma once
// Where input comes from. A backend turns device events into calls of the
// feeding operations of Input (keyEvent, touchEvent, ...); the host calls
// Input::pump() once before every frame, which calls the backend's pump.
// The desktop backend reads SDL events there; the headless runner's
// ScriptedInput feeds the same operations from console commands.
namespace sky {

class Input;

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual const char* name() const = 0;
  // Feeds everything that happened since the last call.
  virtual void pump(Input& input) = 0;
};

}  // namespace sky

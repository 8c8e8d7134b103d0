#pragma once
// What the drawing objects need from the emulation view once they are
// loaded. Without a view (a file only read and written again) none of it
// happens and the objects keep the values that were read.

#include <filesystem>

#include "base/Archive.h"
#include "base/MessageHost.h"

namespace nuvel {

class CAviClipCache;
class CDrawAvi;
class CDrawObj;

class CEmulationHost {
 public:
  virtual ~CEmulationHost() = default;
  virtual CMessageHost& Messages() = 0;
  // Creates the animation control of an animation object: a visible,
  // transparent child of the view with control id 1124 that plays by itself.
  virtual void CreateAnimation(CDrawAvi& avi) = 0;
  // Starts the view's element timer with this period; returns the timer id.
  virtual int StartElementTimer(int intervalMs) = 0;
  // The folder of the diagram's file, where pictures and clips are also
  // looked for; empty for a diagram never saved.
  virtual std::filesystem::path DocumentFolder() const { return {}; }
  // The clips the view plays, shared among objects that name one file; none
  // where clips are not shared.
  virtual CAviClipCache* Clips() { return nullptr; }
};

// The steps after loading, in list order, for every object that has not had
// them yet (a list an undo put back holds new objects); nothing when no view
// exists.
void AfterLoadDrawObjs(CObList<CDrawObj>& list, CEmulationHost* host);
// The steps after loading for one object, unless it has had them; true when
// they ran now.
bool AfterLoadOnce(CDrawObj& obj, CEmulationHost& host);

}  // namespace nuvel

#pragma once

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"

namespace game {

class WindowBase;
class WindowsWithContent;

// The window and HUD records, the window components templates may name, and the checks of the
// window records.
void RegisterWindowsContent(engine::ContentRegistry& registry);

// The template fields of the window bases, for the components derived from them.
void ReadWindowBase(WindowBase& w, engine::FieldReader& f);
void ReadWindowsWithContent(WindowsWithContent& w, engine::FieldReader& f);

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"

namespace game {

struct DataWindow;
class WindowBase;
class WindowsWithContent;

// The window and HUD records, the window components templates may name, and the checks of the
// window records.
void RegisterWindowsContent(engine::ContentRegistry& registry);

// The template fields of the window bases, for the components derived from them.
void ReadWindowBase(WindowBase& w, engine::FieldReader& f);
void ReadWindowsWithContent(WindowsWithContent& w, engine::FieldReader& f);

// Each window record a content check reads, with its file; the file pass has reported what is
// wrong inside the files, so a record that does not read is passed over.
void ForEachDataWindow(engine::ContentCheckContext& c,
                       const std::function<void(const std::string& file, const DataWindow& window)>& visit);

}  // namespace game

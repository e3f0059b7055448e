#pragma once

namespace eng {

// Registers the UI component types for templates and scene files, and the ".shader" asset kind.
void RegisterUiTypes();

}  // namespace eng

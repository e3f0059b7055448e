#pragma once

namespace eng {

class InputField;

// Hands SDL's text-input and editing-key events to the focused input field. SDL delivers them to a watch while the
// frame's input step pumps its events; the field applies them in its next Update.
class InputFieldKeys {
public:
    static void Focus(InputField* field);
    static void Blur(InputField* field);
};

}  // namespace eng

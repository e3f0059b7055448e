#pragma once
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"

namespace windows_test {

// The main page's developer panel put on the booted game's main page, as the scene does; it starts with the
// next frame.
inline eng::GameObject* AddDevPanel() {
    auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("MainPage/DevPanel.prefab"));
    eng::GameObject* page = eng::GameObject::Find("MainPageCanvas");
    if (!source || !page) return nullptr;
    return eng::TemplateInstantiator::Instantiate(*source, &page->transform());
}

}  // namespace windows_test

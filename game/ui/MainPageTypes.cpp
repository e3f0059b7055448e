/*
 * Enters the main page's component classes in the type registry, each under a string equal to its
 * class name. One function does it all and keeps no state of its own. The strings are the names by
 * which templates and scenes refer to the components, so they are data as much as code.
 */
#include "game/ui/MainPageTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/ui/AirplaneButton.h"
#include "game/ui/AirplaneGatherButton.h"
#include "game/ui/AnimBtn.h"
#include "game/ui/Btn2AnimBtnConverter.h"
#include "game/ui/BadBehaviourExclamationMark.h"
#include "game/ui/CoinStrip.h"
#include "game/ui/CopyButton.h"
#include "game/ui/DelayTriggerText.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/EraseHandler.h"
#include "game/ui/LocalizationImg.h"
#include "game/ui/LongScreenTopUiFixer.h"
#include "game/ui/LoopRotation.h"
#include "game/ui/MainPageFunctionCardButton.h"
#include "game/ui/MainPageIllustratedBookButton.h"
#include "game/ui/MainPageMaterialButton.h"
#include "game/ui/MainPageOrderButton.h"
#include "game/ui/MainPageResearchButton.h"
#include "game/ui/MainPageSettingButton.h"
#include "game/ui/MainPageTreasureHuntButton.h"
#include "game/ui/ProfitDialog.h"
#include "game/ui/PublicityGatherButton.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RedPointImg.h"
#include "game/ui/ResidentAdButton.h"
#include "game/ui/SchoolGuestBubble.h"
#include "game/ui/StarBubble.h"
#include "game/ui/TextAndBottomBoardFitter.h"
#include "game/ui/UIbreathingEffect.h"

namespace game {

// A new main-page component needs its include above and one entry here. The template argument
// picks the class and the string picks the name; the compiler does not compare the two, so a
// copied entry must be changed in both places.
void RegisterMainPageUiTypes() {
    using eng::TypeRegistry;
    TypeRegistry::Register<ProfitDialog>("ProfitDialog");
    TypeRegistry::Register<CoinStrip>("CoinStrip");
    TypeRegistry::Register<RedPoint>("RedPoint");
    TypeRegistry::Register<RedPointImg>("RedPointImg");
    // The corner buttons are entered one by one as concrete classes; their common base
    // RightBottomButtonBase has no entry of its own.
    TypeRegistry::Register<MainPageOrderButton>("MainPageOrderButton");
    TypeRegistry::Register<MainPageMaterialButton>("MainPageMaterialButton");
    // This button has no click handler, but a template that names it still needs the entry.
    TypeRegistry::Register<MainPageResearchButton>("MainPageResearchButton");
    TypeRegistry::Register<MainPageTreasureHuntButton>("MainPageTreasureHuntButton");
    TypeRegistry::Register<MainPageFunctionCardButton>("MainPageFunctionCardButton");
    TypeRegistry::Register<MainPageIllustratedBookButton>("MainPageIllustratedBookButton");
    TypeRegistry::Register<MainPageSettingButton>("MainPageSettingButton");
    TypeRegistry::Register<DynamicBubbleVessel>("DynamicBubbleVessel");
    TypeRegistry::Register<AirplaneGatherButton>("AirplaneGatherButton");
    TypeRegistry::Register<PublicityGatherButton>("PublicityGatherButton");
    TypeRegistry::Register<AirplaneButton>("AirplaneButton");
    TypeRegistry::Register<BadBehaviourExclamationMark>("BadBehaviourExclamationMark");
    TypeRegistry::Register<StarBubble>("StarBubble");
    TypeRegistry::Register<SchoolGuestBubble>("SchoolGuestBubble");
    TypeRegistry::Register<ResidentAdButton>("ResidentAdButton");
    TypeRegistry::Register<EraseHandler>("EraseHandler");
    TypeRegistry::Register<AnimBtn>("AnimBtn");
    TypeRegistry::Register<Btn2AnimBtnConverter>("Btn2AnimBtnConverter");
    TypeRegistry::Register<CopyButton>("CopyButton");
    // The class also reflects its field under the string "localizationKey"; renaming the C++
    // member leaves both strings as they are.
    TypeRegistry::Register<LocalizationImg>("LocalizationImg");
    TypeRegistry::Register<DelayTriggerText>("DelayTriggerText");
    TypeRegistry::Register<TextAndBottomBoardFitter>("TextAndBottomBoardFitter");
    TypeRegistry::Register<UIbreathingEffect>("UIbreathingEffect");
    TypeRegistry::Register<LoopRotation>("LoopRotation");
    // Its aspect limit and offset are compile-time constants, not reflected fields, so changing
    // them means changing code.
    TypeRegistry::Register<LongScreenTopUiFixer>("LongScreenTopUiFixer");
}

}  // namespace game

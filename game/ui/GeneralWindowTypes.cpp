/*
 * Binds a text name to each component class of the general windows, so that templates can refer to
 * the classes by name. It is one flat function with no state of its own; the bindings live in the
 * type registry. It has to run before a template that uses these names is built.
 */
#include "game/ui/GeneralWindowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/ui/dev/BookTest.h"
#include "game/ui/dev/EvaluationUpTest.h"
#include "game/ui/dev/FuncTest.h"
#include "game/ui/dev/GuestNumDetector.h"
#include "game/ui/dev/OpenDebugWindowBtn.h"
#include "game/ui/dev/ResetMaterialAdTimes.h"
#include "game/ui/dev/TestTimeScaleBtn.h"
#include "game/ui/dev/Test_AriseAirplane.h"
#include "game/ui/dev/Test_CameraScaleSlider.h"
#include "game/ui/dev/TestWindow.h"
#include "game/ui/help/RuleExplainWindow.h"
#include "game/ui/maintask/FlyTaskImg.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/ui/mascot/DeviceMascotHandFlushWindow.h"
#include "game/ui/mascot/MascotRecoverWindow.h"
#include "game/ui/settings/CustomerServiceWindow.h"
#include "game/ui/settings/GameDataResetConfirmWindow.h"
#include "game/ui/settings/LanguageSettingWindow.h"
#include "game/ui/settings/RedemptionCodeWindow.h"
#include "game/ui/settings/SettingWindow.h"
#include "game/ui/windows/CongratulateGainPraiseWindow.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "game/ui/windows/GuestWishWindow.h"
#include "game/ui/windows/UnlockNewGuestWindow.h"

namespace game {

// Each string equals its class name, but the compiler does not tie the two together: after a class
// is renamed, the old string still compiles. Change a string only along with the templates that
// use it. A new type needs its header included above as well as a line here.
void RegisterGeneralWindowTypes() {
    // This type has no header of its own in the list above and arrives through another one, as do
    // RuleLocationTick, RulePageItemParent, MainTaskWindowItem and the two Congratulate item
    // types. Dropping an include can therefore break more lines than the one it seems to serve.
    eng::TypeRegistry::Register<CommonSwitchBtn>("CommonSwitchBtn");
    eng::TypeRegistry::Register<SettingWindow>("SettingWindow");
    eng::TypeRegistry::Register<LanguageSettingWindow>("LanguageSettingWindow");
    eng::TypeRegistry::Register<CustomerServiceWindow>("CustomerServiceWindow");
    eng::TypeRegistry::Register<RedemptionCodeWindow>("RedemptionCodeWindow");
    eng::TypeRegistry::Register<GameDataResetConfirmWindow>("GameDataResetConfirmWindow");
    eng::TypeRegistry::Register<RuleExplainWindow>("RuleExplainWindow");
    // One line binds one type, so the parts of a window stand beside it with names of their own.
    eng::TypeRegistry::Register<RuleLocationTick>("RuleLocationTick");
    eng::TypeRegistry::Register<RulePageItemParent>("RulePageItemParent");
    eng::TypeRegistry::Register<UnlockNewGuestWindow>("UnlockNewGuestWindow");
    eng::TypeRegistry::Register<GuestWishWindow>("GuestWishWindow");
    // From here to GuestNumDetector the types come from the dev folder. No build switch surrounds
    // them, so their names are bound wherever this function runs.
    eng::TypeRegistry::Register<TestWindow>("TestWindow");
    eng::TypeRegistry::Register<OpenDebugWindowBtn>("OpenDebugWindowBtn");
    eng::TypeRegistry::Register<TestTimeScaleBtn>("TestTimeScaleBtn");
    eng::TypeRegistry::Register<ResetMaterialAdTimes>("ResetMaterialAdTimes");
    eng::TypeRegistry::Register<BookTest>("BookTest");
    eng::TypeRegistry::Register<FuncTest>("FuncTest");
    eng::TypeRegistry::Register<EvaluationUpTest>("EvaluationUpTest");
    eng::TypeRegistry::Register<Test_AriseAirplane>("Test_AriseAirplane");
    eng::TypeRegistry::Register<Test_CameraScaleSlider>("Test_CameraScaleSlider");
    eng::TypeRegistry::Register<GuestNumDetector>("GuestNumDetector");
    eng::TypeRegistry::Register<MainTaskButton>("MainTaskButton");
    eng::TypeRegistry::Register<FlyTaskImg>("FlyTaskImg");
    eng::TypeRegistry::Register<MainTaskWindow>("MainTaskWindow");
    eng::TypeRegistry::Register<MainTaskWindowItem>("MainTaskWindowItem");
    eng::TypeRegistry::Register<MainTaskFinger>("MainTaskFinger");
    eng::TypeRegistry::Register<CongratulateGainPraiseWindow>("CongratulateGainPraiseWindow");
    eng::TypeRegistry::Register<CongratulateGainPraiseWindowTalkItem>("CongratulateGainPraiseWindowTalkItem");
    eng::TypeRegistry::Register<CongratulateUnlockZoneWindow>("CongratulateUnlockZoneWindow");
    eng::TypeRegistry::Register<CongratulateUnlockZoneWindowSubItem>("CongratulateUnlockZoneWindowSubItem");
    eng::TypeRegistry::Register<DeviceMascotHandFlushWindow>("DeviceMascotHandFlushWindow");
    eng::TypeRegistry::Register<MascotRecoverWindow>("MascotRecoverWindow");
}

}  // namespace game

#pragma once

namespace dusk {

class Object;

// Each fills the root of one test scene.
void BuildServicesScene(Object& root);
void BuildEnemiesScene(Object& root);
void BuildGraphicsScene(Object& root);
void BuildWalkerScene(Object& root);
void BuildViewerScene(Object& root);
void BuildMotionDemo(Object& root);
void BuildScreenFlowDemo(Object& root);
void BuildFirstLevel(Object& root);
void BuildMiddleLevel(Object& root);
void BuildLastLevel(Object& root);
void BuildOlderWidgets(Object& root);
void BuildOlderPlay(Object& root);
void BuildOlderMenu(Object& root);

// A badge that the older scene switcher loads beside TestOlderWidgets.
void BuildAnnex(Object& root);

inline constexpr const char* kIndexScene = "TestScenes";
inline constexpr const char* kAnnexScene = "TestAnnex";
inline constexpr const char* kFirstLevel = "TestLoading1";
inline constexpr const char* kMiddleLevel = "TestLoading2";
inline constexpr const char* kLastLevel = "TestLoading3";

}  // namespace dusk

#pragma once

#include <string>

#include "uikit/ButtonBasic1.h"

namespace dusk {

// Three scenes: the first and the third lead to each other, by way of the second.

// On the scene's one button.
class LevelButton : public Component {
public:
    std::string nextLevel, middleScene;

    void Start() override;

protected:
    explicit LevelButton(std::string caption) : caption_(std::move(caption)) {}

private:
    void Go() const;

    std::string caption_;
};

class scene1 : public LevelButton {
public:
    scene1() : LevelButton("Load 2nd level") {}
};

class scene2 : public Component {
public:
    void Start() override { StartRoutine(ProcLoad()); }

private:
    static Routine ProcLoad();
};

class scene3 : public LevelButton {
public:
    scene3() : LevelButton("Load 1st level") {}
};

}  // namespace dusk

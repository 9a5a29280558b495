// The commands that need no game: time, fingers, keys and pictures.

#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/core/Calendar.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshView.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/ActiveSet.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace dusk {

void DefineHostCommands(Driver& driver) {
    using Json = nlohmann::json;
    // A reference to the driver's own host, so the commands below can use it long after this
    // function has returned.
    HeadlessHost& host = driver.host();

    driver.Define("wait SECONDS", [&](const Arguments& arguments, Json&) { host.Run(arguments.Seconds(0)); });

    driver.Define("until scene NAME [SECONDS]", [&](const Arguments& arguments, Json&) {
        const std::string& name = arguments.Text(0);
        // A misspelt name fails at once instead of after the whole waiting time.
        if (!Scenes::Exists(name)) throw std::runtime_error("there is no scene " + name);
        const auto hasStarted = [&] { return Scenes::CurrentName() == name && !Scenes::IsLoading(); };
        driver.Await("the scene " + name, hasStarted, arguments.Seconds(1, 30));
    });

    driver.Define("touch down|move|up ID X Y", [&](const Arguments& arguments, Json&) {
        // Down and move are the same to the host: the finger is down at that point. Up needs X and
        // Y as well, since they have no fallback. The step afterwards gives the touch a frame
        // before the next command.
        const bool isDown = arguments.Choice(0, {"down", "move", "up"}) != 2;
        if (arguments.Int(1) < 0) throw std::invalid_argument("a finger's ID cannot be negative");
        host.Point(arguments.Int(1), {arguments.Number(2), arguments.Number(3)}, isDown);
        host.Step();
    });

    driver.Define("key NAME [SECONDS]", [&](const Arguments& arguments, Json&) {
        const auto key = KeyNamed(arguments.Text(0));
        if (!key) throw std::invalid_argument("there is no key " + arguments.Text(0));
        // Held for at least one frame, so that a key without SECONDS, or with 0, is still down
        // while a frame runs.
        const float held = std::max(arguments.Seconds(1, 0), HeadlessHost::kFrameTime);
        InputFeed::SetKey(*key, true);
        host.Run(held);
        InputFeed::SetKey(*key, false);
        host.Step();
    });

    // "bare" leaves out every canvas, and "world" the player's hands and gun too.
    driver.Define("screenshot FILE [bare|world]", [&](const Arguments& arguments, Json&) {
        // Gives 0 for the full picture, 1 for "bare" and 2 for "world", so each higher number
        // hides what the lower one does and more.
        const int leftOut = arguments.size() > 1 ? arguments.Choice(1, {"bare", "world"}) + 1 : 0;
        std::vector<Component*> hidden;
        if (leftOut > 0) hidden.assign(ActiveSet<Canvas>::All().begin(), ActiveSet<Canvas>::All().end());
        if (leftOut > 1 && Camera::Main()) {
            const Object& eye = Camera::Main()->object();
            for (Component* part : eye.ComponentsOfTree()) {
                const bool isSeen = dynamic_cast<MeshView*>(part) || dynamic_cast<SpriteView*>(part);
                // Parts that are already off are left out of the list, because everything on it is
                // switched on again after the picture.
                if (isSeen && part->enabled()) hidden.push_back(part);
            }
        }
        for (Component* part : hidden) part->SetEnabled(false);
        const ImagePtr picture = host.Screenshot();
        for (Component* part : hidden) part->SetEnabled(true);
        // Saved after the parts are back on, so a file that cannot be written leaves nothing
        // hidden.
        picture->SavePng(arguments.Text(0));
    });

    driver.Define("clock TIME", [](const Arguments& arguments, Json&) {
        // The date and the time must come as one quoted argument, as there is a space between
        // them. Unquoted, they are two words and fail as too many arguments.
        const auto time = DateTime::Parse(arguments.Text(0));
        if (!time) throw std::invalid_argument("the time must read \"yyyy-MM-dd HH:mm:ss\"");
        Calendar::Set(*time);
    });
}

}  // namespace dusk

/*
 * Each call scans the scene's object list afresh and picks objects out by their dynamic type, so
 * the answer describes only that moment. WhoHoldsThePlayer joins the reasons it finds into one
 * line of text, taking scripted walks from ScriptedWalks and class names from TypeName.
 */
#include "tests/playtest/Holds.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "adventure/behaviors/ActorBehavior.h"
#include "engine/core/JexPixelScene.h"
#include "game/characters/BrolloActor.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/characters/Player.h"
#include "game/story/InGame.h"
#include "game/story/ScriptedWalk.h"
#include "tests/playtest/Driver.h"

namespace Playtest {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    // If demangling fails, the raw name is used instead. On success "Brollo::Player" ends up as
    // "Player".
    std::string text = status == 0 && name ? name.get() : type.name();
    // The namespace says nothing a reader needs.
    if (const auto colons = text.rfind("::"); colons != std::string::npos) text = text.substr(colons + 2);
    return text;
}

namespace {

std::string Line(const Questrel::Speaker& speaker) {
    std::string text = speaker.Text();
    // Line breaks become spaces so that a spoken line stays on one line of the report.
    for (char& c : text)
        if (c == '\n') c = ' ';
    return "\"" + text + "\"";
}

}  // namespace

std::string WhoHoldsThePlayer(const Driver& d) {
    Brollo::InGame& state = d.State();
    const Brollo::Player& me = d.Me();
    std::string who;
    // The separator goes in only before a second or later part, as in "a; b".
    auto add = [&who](const std::string& part) { who += (who.empty() ? "" : "; ") + part; };
    for (const auto& object : state.Scene->Objects) {
        auto* actor = dynamic_cast<Brollo::BrolloActor*>(object.get());
        if (!actor) continue;
        Questrel::ActorBehavior* current = actor->CurrentBehavior();
        // A null behavior casts to null, so an actor without one is passed over.
        auto* hold = dynamic_cast<Brollo::InterruptedBehavior*>(current);
        if (hold && hold->Interrupter == &me)
            add(TypeName(typeid(*actor)) + " holds the player" +
                (actor->Speaking ? " saying " + Line(*actor) : std::string(" and says nothing")));
    }
    if (me.Speaking) add("the player says " + Line(me));
    if (!ScriptedWalks(d).empty()) add("a scripted walk runs");
    if (state.ItemCursorIsVisible) add("the edit cursor is up");
    return who.empty() ? "nobody that can be seen" : who;
}

std::vector<const Jexora::JexObject*> ScriptedWalks(const Driver& d) {
    std::vector<const Jexora::JexObject*> walks;
    // Walks that are done but still in the scene are left out. The pointers are borrowed from the
    // scene, so use them before it drops the objects.
    for (const auto& object : d.State().Scene->Objects)
        if (auto* walk = dynamic_cast<const Brollo::ScriptedWalk*>(object.get()); walk && !walk->Done())
            walks.push_back(walk);
    return walks;
}

}  // namespace Playtest

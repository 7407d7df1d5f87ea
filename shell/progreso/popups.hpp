#pragma once
// The cards that announce an item unlocked by level: the can or stage pop-up, whose
// dark backdrop lets touches through, and the booster pop-up, whose backdrop takes every
// touch and which shows how the booster's coin is played. Both close at the first touch
// of their close button and ignore the scene beneath.
#include "shell/data/objetivos.hpp"
#include "shell/progreso/entorno.hpp"

namespace tovik::shell::progreso {

// A layer of its own on top of the stage; it removes itself when closed.
engine::Handle<engine::Group> mostrarPopUp(Entorno& entorno, const objetivos::PopUp& popup);

}  // namespace tovik::shell::progreso

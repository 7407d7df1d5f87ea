#pragma once
// Module `001`: the round-end tally drawn over the board of the play scene. It counts
// up the eight amounts, merges them into the coins and bills totals, marks records,
// credits the record in one step at the credit time, and ends on the share or tip bar
// whose play button opens the quote screen.
#include <functional>
#include <memory>

#include "engine/display/display_object.hpp"
#include "engine/platform/twitter_client.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "shell/app_context.hpp"

namespace tovik::flow::tally {

// Times of the tally, in ms after the call.
inline constexpr double kCredito = 4000;      // P: the whole credit and `calculo`
inline constexpr double kBarraFinal = 5000;   // after a pass: result text and bottom bar
inline constexpr double kBarraFallo = 6400;   // after a failure: the tip bar

// `efectoscierre`: builds the tally and returns its root group `grupo4`, which the play
// scene inserts into its own group. A second call replaces the first tally.
std::shared_ptr<engine::Group> efectoscierre(shell::AppContext& context, const play::ResultadoRonda& ronda);
// Discards the tally still held (one the play button did not end), with its requests.
void descartar(shell::Master& master);

// Puts this tally in the play scene's hand-over, in place of any stand-in.
void instalar();

}  // namespace tovik::flow::tally

#pragma once
// The eleven large images the game fetches from tovik/imagenes/, drawn here from
// gradients, shapes and title texts (our own art) at each resolution prefix.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovik::servidor::arte {

// The image names as the game stores them ("Fondo 1.png" with its blank).
std::span<const std::string_view> nombres();
// Prefix -> scale of the 320 by 480 base: "" 1, "@2x" 2, "@2.5x" 2.5, "@3x" 3.
std::optional<double> escalaDe(std::string_view prefijo);
// Splits "@2xFondo 1.png" into a known prefix and name; nothing for anything else.
struct Pedido {
  std::string prefijo;
  std::string nombre;
  double escala = 1;
};
std::optional<Pedido> pedidoDe(std::string_view archivo);

// Draws one image and writes it as PNG (through a temporary file, so a reader never
// sees half of it). Without the font the titles are left out. False on failure.
bool dibujar(const Pedido& pedido, const std::filesystem::path& destino, const std::string& fuente);
// A friend's square profile picture: a coloured disc with an initial.
bool dibujarRetrato(std::string_view id, std::string_view inicial, int lado, const std::filesystem::path& destino,
                    const std::string& fuente);

}  // namespace tovik::servidor::arte

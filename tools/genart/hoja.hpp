#pragma once
// A contact sheet of written pictures on a checkerboard, so transparency can be checked
// by eye in one image.
#include <string>
#include <vector>

namespace tovik::genart {

// Writes `destino`; false (with a message on stderr) when it cannot.
bool hojaDeContactos(const std::vector<std::string>& archivos, const std::string& destino, int celda = 120);

}  // namespace tovik::genart

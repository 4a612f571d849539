#include "engine/view_palette.h"

namespace esplora {
namespace {

Colore colourAt(int16_t schema, double indice) {
  Variabili scratch;
  coloremandelbrot(scratch, schema, indice);
  return pixelColour(scratch);
}

}  // namespace

ViewPalette::ViewPalette(int16_t schema, int16_t aspetto) : banded_(aspetto == 0) {
  for (int32_t conta = 0; conta < 8; ++conta) bands_[conta] = colourAt(schema, indice2D(conta));
  for (int indice = 0; indice <= kSaturated; ++indice) shades_[indice] = colourAt(schema, indice);
}

}  // namespace esplora

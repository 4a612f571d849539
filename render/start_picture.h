// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/raster.h"

namespace esplora {

// The picture the view panel shows before any render: the start view,
// 220 x 220 pixels at the limit 20, nothing chosen in either list.
Raster startPicture();

}  // namespace esplora

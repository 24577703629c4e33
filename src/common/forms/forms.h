#pragma once

// All that a screen is made of.
#include "common/forms/boxes.h"
#include "common/forms/buttons.h"
#include "common/forms/grid.h"
#include "common/forms/labels.h"
#include "common/forms/layout.h"
#include "common/forms/lists.h"
#include "common/forms/page_buttons.h"
#include "common/forms/preview_box.h"
#include "common/forms/row_form.h"
#include "common/forms/work_screen.h"

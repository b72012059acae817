#pragma once
// TReadmeForm: the readme viewer that Finish may show, a read-only text filling the window.
#include <string>

#include "Form.h"
#include "RichEdit.h"

namespace setup {

class TReadmeForm : public ui::Form {
public:
    // Creates the viewer (hidden), 600 x 400 centred on the screen; false when refused.
    bool CreateViewer(HWND owner, const std::string& caption);

    ui::RichEdit RichEdit1;
};

}  // namespace setup

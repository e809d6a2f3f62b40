// Reports in the browser: the page shows the program's standard error when it ends.
#include "platform/report_box.h"

void ShowReportBox(int fd, std::string_view text) {
    (void)fd;
    (void)text;
}

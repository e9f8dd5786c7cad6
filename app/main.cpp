// The zot executable: the run of AppRun with nothing added, and the clean shutdown on every path.
#include "app/AppRun.h"

int main(int argc, char** argv) {
    const int code = app::RunApp(argc, argv);
    app::ShutDownApp();
    return code;
}

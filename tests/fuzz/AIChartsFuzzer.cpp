// AI flowcharts: the input is a chart "Fuzz/Main" and, after a line "=====", a chart "Fuzz/Other" that a
// change-chart node of the first can name. Each chart is read as the game reads "AI/" files; those it
// takes are built by a runner and run for a few frames with a context of no character (a chart may not
// depend on one to end its frame).
#include "FuzzSupport.h"

#include "engine/core/World.h"
#include "game/ai/AI.h"
#include "game/ai/AITemplate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Split(fuzz::Text(data, size), "\n=====\n");
    zot::AITemplate::ClearCache();
    bool any = false;
    const char* names[] = {"Fuzz/Main", "Fuzz/Other"};
    for (std::size_t i = 0; i < parts.size() && i < 2; ++i) {
        std::string problem;
        if (auto chart = zot::AITemplate::Parse(parts[i], problem)) {
            zot::AITemplate::Store(names[i], std::move(*chart));
            any = true;
        }
    }
    if (any) {
        zot::AI_FC runner;
        zot::AIContext context;
        runner.Initialize("Fuzz/Main", false);
        for (int frame = 0; frame < 8; ++frame) {
            runner.Exec(context);
            runner.ToText();
        }
        runner.ChangeChart("Other", true);
        runner.Exec(context);
    }
    zot::AITemplate::ClearCache();
    eng::World::ResetForTests();
    return 0;
}

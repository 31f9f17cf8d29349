// Assembling every standard program once, the way the quad batches register them: the untextured
// program and, for each tint, the image vertex program and its 36 fragment variants.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/shader/ShaderAssembler.h"

using engine::shader::ShaderAssembler;

namespace {

struct Source {
    const char* mode;
    std::string text;
};

std::vector<Source> standardPrograms()
{
    std::vector<Source> programs = {
        {"vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n"},
        {"fragment", "mov oc, v0       \n"},
    };
    for (bool tinted : {true, false}) {
        programs.push_back({"vertex", tinted ? "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n"
                                             : "m44 op, va0, vc1 \nmov v1, va2      \n"});
        const std::string fragment = tinted ? "tex ft1,  v1, fs0 <\?\?\?> \nmul  oc, ft1,  v0       \n"
                                            : "tex  oc,  v1, fs0 <\?\?\?> \n";
        for (bool repeat : {true, false})
            for (bool mipmap : {true, false})
                for (std::string smoothing : {"none", "bilinear", "trilinear"})
                    for (std::string format : {"bgra", "compressed", "compressedAlpha"}) {
                        std::string options = std::string("2d,") + (repeat ? "repeat" : "clamp");
                        if (format == "compressed")
                            options += ",dxt1";
                        else if (format == "compressedAlpha")
                            options += ",dxt5";
                        if (smoothing == "none")
                            options += std::string(",nearest,") + (mipmap ? "mipnearest" : "mipnone");
                        else if (smoothing == "bilinear")
                            options += std::string(",linear,") + (mipmap ? "mipnearest" : "mipnone");
                        else
                            options += std::string(",linear,") + (mipmap ? "miplinear" : "mipnone");
                        std::string text = fragment;
                        text.replace(text.find("\?\?\?"), 3, options);
                        programs.push_back({"fragment", text});
                    }
    }
    return programs;
}

void BM_AssembleStandardPrograms(benchmark::State& state)
{
    const std::vector<Source> programs = standardPrograms();
    ShaderAssembler vertex, fragment;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const Source& p : programs) {
            ShaderAssembler& assembler = p.mode[0] == 'v' ? vertex : fragment;
            auto code = assembler.assemble(p.mode, p.text);
            bytes += code.size();
            benchmark::DoNotOptimize(code.data());
        }
    }
    if (!vertex.error().empty() || !fragment.error().empty())
        state.SkipWithError("a standard program failed to assemble");
    state.counters["programs"] = static_cast<double>(programs.size());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_AssembleStandardPrograms);

} // namespace

BENCHMARK_MAIN();

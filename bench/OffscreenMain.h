#pragma once
// The main function of a benchmark that paints with Qt: a QGuiApplication on
// the offscreen platform (unless another one is asked for), then the benchmarks.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#define NUVEL_OFFSCREEN_BENCHMARK_MAIN()       \
  int main(int argc, char** argv) {            \
    setenv("QT_QPA_PLATFORM", "offscreen", 0); \
    QGuiApplication app(argc, argv);           \
    benchmark::Initialize(&argc, argv);        \
    benchmark::RunSpecifiedBenchmarks();       \
    benchmark::Shutdown();                     \
    return 0;                                  \
  }

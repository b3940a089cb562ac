#include "platform/desktop/desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Machine {
    const char* what;
    std::vector<std::pair<QString, QString>> environment;
    QStringList devices;
    bool software;
};

void PrintTo(const Machine& machine, std::ostream* out)
{
    *out << machine.what;
}

class RendererTest : public testing::TestWithParam<Machine> {};

TEST_P(RendererTest, SoftwareOnlyWhereOpenGlWouldBeDrawnByTheProcessor)
{
    const QTemporaryDir devices;
    QDir(devices.path()).mkpath("dri");
    for (const QString& device : GetParam().devices) {
        QFile node(devices.filePath(device));
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment environment;
    for (const auto& [name, value] : GetParam().environment)
        environment.insert(name, value);

    EXPECT_EQ(desktop::openGlDrawsInSoftware(environment, devices.path()), GetParam().software);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, RendererTest,
    testing::Values(Machine{"no graphics device", {}, {}, true},
                    Machine{"a card but no render node", {}, {"dri/card0"}, true},
                    Machine{"a render node", {}, {"dri/card0", "dri/renderD128"}, false},
                    Machine{"the proprietary driver", {}, {"nvidiactl"}, false},
                    Machine{"software forced", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, {"dri/renderD128"}, true},
                    Machine{"software forced off", {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, {"dri/renderD128"}, false},
                    Machine{"a software driver chosen", {{"GALLIUM_DRIVER", "llvmpipe"}}, {"dri/renderD128"}, true},
                    Machine{"a hardware driver chosen", {{"GALLIUM_DRIVER", "radeonsi"}}, {"dri/renderD128"}, false}));

} // namespace

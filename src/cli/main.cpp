// trophalia-cli: the tournament from a terminal. See Cli for the commands.
#include "cli/cli.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    trophalia::cli::Cli cli(out, err);
    return cli.run(app.arguments().mid(1));
}

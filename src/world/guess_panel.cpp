/*
 * Builds a framed row of three clickable number tiles and turns each click into one round of the
 * guessing game. The constructor wires every tile to playRound with its own number; playRound lets
 * GuessGame change the player's state, shows the returned line in m_result and has the host
 * announce it.
 */
#include "world/guess_panel.h"

#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/label_click.h"
#include "controls/pressable_label_accessible.h"
#include "shell/game_host.h"
#include "world/guess_game.h"

#include <QLabel>

namespace {

const QColor kDarkPurple(128, 0, 128);
const QColor kDarkTeal(0, 128, 128);
constexpr int kTileSide = 57;
constexpr int kTileGap = 24;

}  // namespace

GuessPanel::GuessPanel(GameHost& game) : Panel(QStringLiteral("frmPlus"), tr("Развлечения"), game)
{
    auto* frame = new QFrame(box());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(136, 24, 311, 214);

    auto* heading = new QLabel(tr("Угадай число:"), frame);
    heading->setObjectName(QStringLiteral("Label1_15"));
    heading->setFont(sansFont(18, true));
    setColour(heading, QPalette::WindowText, Qt::red);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(8, 14, frame->width() - 16, 36);

    // Centres the row: (311 - 3 * 57 - 2 * 24) / 2 = 46, so the tiles start at 46, 127 and 208 and
    // leave 46 on the right too.
    const int left = (frame->width() - 3 * kTileSide - 2 * kTileGap) / 2;
    for (int i = 1; i <= 3; ++i) {
        auto* tile = new QLabel(QString::number(i), frame);
        tile->setObjectName(QStringLiteral("lblUgaday_%1").arg(i));
        tile->setFont(sansFont(22, true));
        tile->setAlignment(Qt::AlignCenter);
        tile->setFrameShape(QFrame::Box);
        tile->setLineWidth(2);
        tile->setAutoFillBackground(true);
        setColour(tile, QPalette::Window, i == 2 ? kDarkTeal : kDarkPurple);
        setColour(tile, QPalette::WindowText, Qt::white);
        tile->setGeometry(left + (i - 1) * (kTileSide + kTileGap), 66, kTileSide, kTileSide);
        // The number is captured by value, since i is gone by the time a click comes; it is also
        // the tile that guess compares with its hidden number.
        connect(new LabelClick(tile), &LabelClick::clicked, this, [this, i] { playRound(i); });
        PressableLabelAccessible::describe(tile);
    }

    m_result = new QLabel(frame);
    m_result->setObjectName(QStringLiteral("Label1_18"));
    m_result->setFont(sansFont(10, true));
    setColour(m_result, QPalette::WindowText, QColor(0, 128, 0));
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setWordWrap(true);
    m_result->setGeometry(8, 140, frame->width() - 16, 60);
}

void GuessPanel::playRound(int index)
{
    // The context's random source is dereferenced unchecked, so it must be set before a tile can
    // be clicked.
    m_result->setText(GuessGame::guess(index, game().state(), *game().context().random));
    // Every click is a new game, heard even when its result reads as the last one did.
    game().announce(m_result->text());
}

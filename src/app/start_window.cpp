#include "app/start_window.h"

#include "app/game_language.h"
#include "controls/button.h"
#include "controls/centre_on_screen.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/light_button.h"
#include "controls/list_box.h"
#include "controls/placement.h"
#include "controls/pump_events.h"
#include "shell/game_context.h"
#include "shell/guarded_question.h"
#include "shell/message_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include <iterator>

namespace {

const QString kInitialName = QStringLiteral("Mazafaka");

constexpr int kWidth = 520;
constexpr int kHeight = 400;
constexpr const char* kSubtitle = QT_TRANSLATE_NOOP("StartWindow", "СИМУЛЯТОР ЖИЗНИ ХАКЕРА");

// The titles above and below the lists, top to bottom; only the subtitle is translated,
// the names are the same in every language.
struct Decoration {
    const char* text;
    bool translated;
    QRect geometry;
    QColor colour;
    int pointSize;
    bool bold;
    bool italic;
};

constexpr Decoration kDecorations[] = {
    {kSubtitle, true, {0, 2, kWidth, 16}, {200, 200, 200}, 8, false, true},
    {"M O R V I K", false, {0, 20, kWidth, 22}, {128, 0, 0}, 12, true, false},
    {"KERNOVA", false, {0, 40, kWidth, 60}, {255, 0, 0}, 40, true, false},
    {kSubtitle, true, {0, 98, kWidth, 28}, {255, 255, 255}, 16, false, true},
    {"START", false, {0, 128, kWidth, 40}, {0, 128, 0}, 26, true, false},
    {kSubtitle, true, {0, 380, kWidth, 16}, {200, 200, 200}, 8, false, true},
};

// The controls in the order they are made, which is their Tab order.
constexpr Placement kControls[] = {
    {"List1", QT_TRANSLATE_NOOP("StartWindow", "Сохранённые игры"), {20, 176, 230, 150}},
    {"List2", QT_TRANSLATE_NOOP("StartWindow", "Существующие игры"), {270, 176, 230, 112}},
    {"Text1", QT_TRANSLATE_NOOP("StartWindow", "Имя новой игры"), {270, 296, 230, 26}},
    {"cmdLoad", QT_TRANSLATE_NOOP("StartWindow", "Загрузить"), {80, 336, 110, 34}},
    {"cmdNew", QT_TRANSLATE_NOOP("StartWindow", "Создать"), {330, 336, 110, 34}},
};

// The language switch: its first button's place, and the step to the next.
constexpr QRect kFirstLanguage{448, 343, 30, 20};
constexpr int kLanguageStep = 36;

void addDecoration(QWidget* parent, const Decoration& row)
{
    const QString text = row.translated ? QCoreApplication::translate("StartWindow", row.text)
                                        : QString::fromUtf8(row.text);
    auto* label = new QLabel(text, parent);
    label->setGeometry(row.geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont font = designFont(QStringLiteral("Times New Roman"));
    font.setPointSize(row.pointSize);
    font.setBold(row.bold);
    font.setItalic(row.italic);
    label->setFont(font);
    setColour(label, QPalette::WindowText, row.colour);
}

}  // namespace

StartWindow::StartWindow(GameContext& context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      m_context(context),
      m_shelf(context.folder)
{
    // Set before the controls are made, so that none of them lays out its text in
    // another font first.
    setFont(windowFont());
    m_savedGames = new ListBox(this);
    m_existingGames = new ListBox(this);
    m_newName = new QLineEdit(this);
    m_load = new Button(this);
    m_new = new Button(this);
    setObjectName(QStringLiteral("frmStart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kernova"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Qt::black);

    for (const Decoration& row : kDecorations)
        addDecoration(this, row);

    QWidget* const controls[] = {m_savedGames, m_existingGames, m_newName, m_load, m_new};
    for (std::size_t i = 0; i < std::size(controls); ++i)
        place(*controls[i], kControls[i], staticMetaObject.className());
    m_newName->setFrame(false);
    m_newName->setAlignment(Qt::AlignCenter);
    QFont bold = m_newName->font();
    bold.setBold(true);
    m_newName->setFont(bold);
    setColour(m_newName, QPalette::Text, QColor(0, 128, 0));
    setColour(m_newName, QPalette::Base, QColor(224, 224, 224));
    m_newName->setAutoFillBackground(true);
    m_newName->setText(kInitialName);

    connect(m_newName, &QLineEdit::textChanged, this, &StartWindow::nameChanged);
    connect(m_new, &StyledButton::Click, this, &StartWindow::createGame);
    connect(m_load, &StyledButton::Click, this, &StartWindow::loadGame);
    // Enter in the name box creates the game, Enter or a double click on a saved game
    // loads it, each as the button would.
    connect(m_newName, &QLineEdit::returnPressed, this, [this] { pressLater(m_new); });
    connect(m_savedGames, &QListWidget::itemDoubleClicked, this, [this] { pressLater(m_load); });
    m_savedGames->installEventFilter(this);
    addLanguageSwitch();
}

void StartWindow::addLanguageSwitch()
{
    QRect geometry = kFirstLanguage;
    for (const Language language : {Language::Russian, Language::English}) {
        StyledButton* choice = nullptr;
        if (language == appliedLanguage())
            choice = new LightButton(this);
        else
            choice = new Button(this);
        choice->setObjectName(language == Language::English ? QStringLiteral("cmdLangEn")
                                                            : QStringLiteral("cmdLangRu"));
        choice->setCaption(languageCode(language).toUpper());
        // Each named in its own language, so that a player who reads only it finds it.
        choice->setAccessibleName(language == Language::English ? QStringLiteral("English")
                                                                : QStringLiteral("Русский"));
        choice->setGeometry(geometry);
        choice->setRuning(true);
        connect(choice, &StyledButton::Click, this, [this, language] {
            if (language != appliedLanguage())
                emit languageChosen(language);
        });
        geometry.translate(kLanguageStep, 0);
    }
}

bool StartWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_savedGames && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            pressLater(m_load);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StartWindow::pressLater(Button* button)
{
    // The press waits for the key or the click to be done with: it unloads this window.
    // Until it is done, its question answered too, another Enter (the second of a double
    // press or a held key's repeat, come before the question) presses nothing: it would
    // find the game locked by the first press and say so.
    if (m_pressPending)
        return;
    m_pressPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, button] {
            button->press();
            m_pressPending = false;
        },
        Qt::QueuedConnection);
}

StartWindow* StartWindow::showFresh(GameContext& context)
{
    auto* window = new StartWindow(context);
    // Placed while still hidden; listGames is what shows the window.
    centreOnScreen(window);
    window->listGames();
    return window;
}

bool StartWindow::event(QEvent* event)
{
    // Activation also comes from within listGames, through its show() and PumpEvents(); m_listing
    // turns that nested call away.
    if (event->type() == QEvent::WindowActivate)
        listGames();
    return QWidget::event(event);
}

void StartWindow::listGames()
{
    if (m_listing)
        return;
    m_listing = true;
    // The click that activates the window may just have picked a game; the listing that
    // activation brings must not undo the pick while the game is still there.
    const QString pickedSaved = selectedIn(m_savedGames);
    const QString pickedExisting = selectedIn(m_existingGames);
    m_savedGames->clear();
    m_existingGames->clear();
    m_load->setRuning(true);
    m_new->setRuning(true);

    for (const SavedGame& game : m_shelf.games()) {
        m_savedGames->addItem(game.name);
        m_savedGames->item(m_savedGames->count() - 1)->setData(Qt::UserRole, game.path);
        m_existingGames->addItem(game.name);
        if (game.name.toLower() == QLatin1String("mazafaka"))
            m_existingGames->setCurrentRow(m_existingGames->count() - 1);
    }
    select(m_savedGames, pickedSaved);
    select(m_existingGames, pickedExisting);

    show();
    repaint();
    PumpEvents();
    if (m_savedGames->count() == 0) {
        m_existingGames->setFocus();
    } else {
        if (selectedIn(m_savedGames).isEmpty())
            m_savedGames->setCurrentRow(0);
        m_savedGames->setFocus();
    }
    m_listing = false;
}

void StartWindow::nameChanged(const QString& text)
{
    // Keeps the selection in step with the typed text, ignoring case: typing "ALEX" selects
    // "Alex". If several rows differ only in case, the last one wins. With no match the selection
    // is cleared, so createGame sees no game to replace.
    int match = -1;
    for (int row = 0; row < m_existingGames->count(); ++row) {
        if (m_existingGames->item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
            match = row;
    }
    if (match >= 0)
        m_existingGames->setCurrentRow(match);
    else
        m_existingGames->clearSelection();
}

QString StartWindow::selectedIn(const QListWidget* list)
{
    // Asks for the selection, not the current row, because clearSelection leaves the current row
    // in place and a name no longer matched would still be reported.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void StartWindow::select(QListWidget* list, const QString& name)
{
    if (name.isEmpty())
        return;
    const auto found = list->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
}

void StartWindow::createGame()
{
    const QString name = m_newName->text();
    if (name.isEmpty())
        return;
    settle(m_shelf.create(name, !selectedIn(m_existingGames).isEmpty()));
}

void StartWindow::loadGame()
{
    const auto selected = m_savedGames->selectedItems();
    if (selected.isEmpty())
        return;
    // The file as listed, whose ending may be in capitals on Windows.
    settle(m_shelf.load(selected.first()->data(Qt::UserRole).toString()));
}

void StartWindow::settle(ShelfAnswer answer)
{
    for (;;) {
        switch (answer.kind) {
        case ShelfAnswer::Kind::Refused:
            say(answer.text);
            return;
        case ShelfAnswer::Kind::AskTakeOver: {
            GuardedQuestion question(QStringLiteral("Kernova"),
                                     tr("Эта игра открыта в KERNOVA на другом компьютере: «%1».\n"
                                        "Если там она уже закрыта, её можно открыть здесь.\n"
                                        "Открыть игру здесь?")
                                         .arg(answer.holder),
                                     QMessageBox::No, *m_context.ticks, this);
            question.setObjectName(QStringLiteral("questionOtherComputer"));
            if (!question.askYes())
                return;
            break;
        }
        case ShelfAnswer::Kind::AskReplace: {
            // "Да" empties the save: the Enter that pressed "Создать", pressed twice or held,
            // must not answer it.
            GuardedQuestion question(tr("Новая игра"), tr("Заменить существующею игру?"), QMessageBox::No,
                                     *m_context.ticks, this);
            question.setObjectName(QStringLiteral("questionNewGame"));
            if (!question.askYes())
                return;
            break;
        }
        case ShelfAnswer::Kind::Ready:
            if (!answer.creating)
                hide();
            openGame(answer.path, answer.lock);
            return;
        }
        answer = m_shelf.confirm(answer);
    }
}

void StartWindow::openGame(const QString& path, const std::shared_ptr<GameLock>& lock)
{
    // Emitted before close(), while the window is still there. A receiver that needs the game
    // locked must keep its own copy of the shared pointer, as the caller's goes away when it
    // returns.
    emit gameChosen(path, lock);
    close();
}

// Uses show(), so it returns at once and the caller carries on without waiting for the player.
void StartWindow::say(const QString& text)
{
    (new MessageWindow(text, this))->show();
}

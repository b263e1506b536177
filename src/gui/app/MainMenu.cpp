#include "gui/app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

namespace {

const TMenuEntry kSeparator {"", "-", "", ""};

} // namespace

const std::vector<TMenuSpec> &MainMenuSpec()
{
    static const std::vector<TMenuSpec> spec {
        {{"FileItem", "&Файл", "", "Создание, открытие, сохранение и печать схем или выход"},
            {
                {"NewItem", "&Новый", "Ctrl+N", "Создает новую схему", 15},
                {"OpenItem", "&Открыть...", "Ctrl+O", "Открывает схему", 15},
                {"SaveItem", "&Сохранить", "Ctrl+S", "Сохраняет схему", 35},
                {"SaveAsItem", "С&охранить как...", "", "Сохраняет схему в заданном формате", 35},
                {"CloseItem", "&Закрыть", "", "Закрывает схему"},
                kSeparator,
                {"PageSetupItem", "Н&астройка печати...", "", "Изменяет параметры печати", 45},
                {"PreviewItem", "П&росмотр...", "",
                    "Отображает страницы так, как они будут напечатаны"},
                {"PrintItem", "&Печать...", "Ctrl+P", "Печатает схему", 40},
                kSeparator,
                {"ExitItem", "&Выход", "", "Завершает программу с запросом о сохранении схемы"},
            }},
        {{"EditItem", "П&равка", "", "Отмена, копирование, выделение, удаление, замена и поиск"},
            {
                {"UndoItem", "&Отмена", "Ctrl+Z", "Отменяет последнюю операцию"},
                {"RedoItem", "&Возврат", "Shift+Ctrl+Z",
                    "Возвращает последнюю отмененную операцию"},
                {"HistoryItem", "&История...", "Alt+F8", "Показывает список последних команд"},
                kSeparator,
                {"CutItem", "В&ырезать", "Ctrl+X",
                    "Вырезает выделение и помещает его в буфер обмена"},
                {"CopyItem", "&Копировать", "Ctrl+C", "Копирует выделение в буфер обмена"},
                {"PasteItem", "В&ставить", "Ctrl+V",
                    "Вставляет содержимое буфера обмена в точку ввода"},
                {"DeleteItem", "&Удалить", "Del", "Удаляет выделение"},
                {"PasteAllItem", "В&ыделить все", "Ctrl+A", "Выделяет все примитивы схемы"},
            }},
        {{"AnalysisItem", "&Анализ", "",
             "Анализ схемы на уставки защит, потери напряжения, сводки по примитивам", 25},
            {
                {"LinksItem", "&Взаимосвязи", "F5",
                    "Проверяет корректность ссылок примитивов друг на друга"},
                {"CurrentSafersItem", "&Защита", "F6", "Проверяет правильность уставок защиты"},
                {"VoltItem", "&Напряжение", "F7", "Проверяет допустимость потерь напряжения"},
                kSeparator,
                {"FullItem", "Комплексный...", "", "Производит заданный анализ"},
                kSeparator,
                {"CablesItem", "&Кабели", "F8", "Выводит сводку по кабелям"},
                {"KZCurrentsItem", "&Токи КЗ", "F9",
                    "Выводит сводку по точкам короткого замыкания"},
                kSeparator,
                {"ReportItem", "&Сводка текущего...", "",
                    "Выводит сводку по примитивам заданного вида"},
            }},
        {{"ViewItem", "&Вид", "", "Панели инструментов, окна"},
            {
                {"ToolsItem", "&Панель инструментов", "",
                    "Включает или выключает панель инструментов"},
                {"StatusItem", "&Статус строка", "", "Включает или выключает статус строку"},
                kSeparator,
                {"CascadeItem", "&Каскад", "", "Размещает окна каскадом"},
                {"VertTileItem", "С&верху вниз", "", "Размещает окна сверху вниз"},
                {"HorzTileItem", "С&лева направо", "", "Размещает окна слева направо"},
                {"ArrangeIconsItem", "&Упорядочить", "", "Упорядочивает значки свернутых окон"},
                kSeparator,
                {"RefreshItem", "&Освежить", "Ctrl+R", "Перерисовывает экран"},
                {"RefreshLabelsItem", "О&бновить поля", "Ctrl+L",
                    "Переопределяет содержание меток и таблиц"},
            }},
        {{"OptionsItem", "&Опции", "", "Настройки редактора, библиотеки, средств анализа, схемы"},
            {
                {"EditorItem", "&Редактор...", "", "Изменяет настройки редактора схемы", 30},
                {"LibraryItem", "&Библиотека...", "", "Определяет файлы библиотеки примитивов", 20},
                {"AnalyzatorItem", "&Анализатор...", "",
                    "Изменяет настройку средств анализа схемы"},
            }},
        {{"HelpItem", "&Помощь", "", "Информация"},
            {
                {"ContentsItem", "&Содержание", "", "Показывает содержание справки"},
                {"ContextItem", "&Поиск темы...", "", "Ищет указанный раздел справки"},
                kSeparator,
                {"AboutItem", "&О программе", "", "Показывает сведения о программе и разработчике"},
            }},
    };
    return spec;
}

void BuildMainMenu(QMenuBar &bar, QWidget &owner)
{
    for (const TMenuSpec &spec : MainMenuSpec()) {
        QMenu *menu = bar.addMenu(QString::fromUtf8(spec.menu.caption));
        menu->setObjectName(QString::fromUtf8(spec.menu.name));
        menu->menuAction()->setStatusTip(QString::fromUtf8(spec.menu.hint));
        menu->setProperty(kHelpTopicProperty, spec.menu.helpTopic);
        for (const TMenuEntry &entry : spec.items) {
            if (QString::fromUtf8(entry.caption) == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            auto *action = new QAction(QString::fromUtf8(entry.caption), &owner);
            action->setObjectName(QString::fromUtf8(entry.name));
            action->setStatusTip(QString::fromUtf8(entry.hint));
            action->setProperty(kHelpTopicProperty, entry.helpTopic);
            if (*entry.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
            menu->addAction(action);
        }
    }
}

} // namespace velmora

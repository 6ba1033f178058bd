#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QApplication>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this); // also binds the on_… slots by object name
    ui->lineEdit->setText(QString());
    ui->lineEdit->setFocus(Qt::OtherFocusReason);
    ui->lineEdit->selectAll();
    connect(ui->actionBeenden, SIGNAL(triggered(bool)), qApp, SLOT(quit()));
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::on_pushButton_clicked() {}

void MainWindow::on_pushButton_2_clicked() {}

void MainWindow::on_actionEinf_gen_triggered() {}

void MainWindow::on_pushButton_3_clicked() {}

void MainWindow::on_actionKopieren_triggered() {}

void MainWindow::on_action_ber_triggered() {}

void MainWindow::on_pushButton_4_clicked() {}
